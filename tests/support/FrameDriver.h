#pragma once
// Frame stepping on the virtual clock lives with the director; see engine/core/Director.h.
