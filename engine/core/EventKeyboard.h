/*
 * Carries one key code and a pressed flag, both set at construction, which
 * EventListenerKeyboard::handle reads to choose its callback.
 */
#pragma once
// A key press or release. The device back key is KEY_BACK (code 6, shared with escape).
#include "engine/core/Event.h"

namespace engine {

class EventKeyboard : public Event {
public:
    enum class KeyCode {
        KEY_NONE = 0,
        KEY_ESCAPE = 6,
        // The same value as KEY_ESCAPE, so a comparison with either matches both, and a switch
        // can't have a case for each.
        KEY_BACK = 6,
        KEY_BACKSPACE = 7,
        KEY_TAB = 8,
        KEY_ENTER = 9,
        KEY_SPACE = 10,
        KEY_MENU = 11,
        KEY_LEFT_ARROW = 12,
        KEY_RIGHT_ARROW = 13,
        KEY_UP_ARROW = 14,
        KEY_DOWN_ARROW = 15,
        // Names without a value count on from the one before, so KEY_9 is 29 and, from KEY_A at
        // 40, KEY_Z is 65.
        KEY_0 = 20, KEY_1, KEY_2, KEY_3, KEY_4, KEY_5, KEY_6, KEY_7, KEY_8, KEY_9,
        KEY_A = 40, KEY_B, KEY_C, KEY_D, KEY_E, KEY_F, KEY_G, KEY_H, KEY_I, KEY_J, KEY_K, KEY_L, KEY_M,
        KEY_N, KEY_O, KEY_P, KEY_Q, KEY_R, KEY_S, KEY_T, KEY_U, KEY_V, KEY_W, KEY_X, KEY_Y, KEY_Z,
    };

    EventKeyboard(KeyCode keyCode, bool isPressed) : Event(Type::KEYBOARD), keyCode_(keyCode), isPressed_(isPressed) {}

    KeyCode getKeyCode() const { return keyCode_; }
    bool isPressed() const { return isPressed_; }

private:
    KeyCode keyCode_;
    bool isPressed_;
};

}  // namespace engine
