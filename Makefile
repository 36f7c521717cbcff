# The two commands of a fresh machine: `make run` and `make test`.
PRESET ?= default
BUILD_DIR := build/$(PRESET)
JOBS ?= $(shell nproc)

.PHONY: setup configure build profile run test bench asan clean

setup:
	@scripts/setup.sh

# The default build is optimised by the profile of the sample levels played by an instrumented
# build of the program (build/pgo-train); PGO=off builds without a profile, which the compiler
# cache can serve.
PGO ?= on
NO_PROFILE := $(if $(filter off,$(PGO)),-DMARLOWEN_PGO=,)

configure: setup
	@cmake --preset $(PRESET) $(NO_PROFILE) >/dev/null

build: configure
ifeq ($(PRESET)$(PGO),defaulton)
	@$(MAKE) --no-print-directory profile
endif
	@cmake --build --preset $(PRESET) -j $(JOBS)

profile: setup
	@cmake --preset pgo-train >/dev/null
	@cmake --build --preset pgo-train -j $(JOBS) --target marlowen
	@scripts/train-profile.sh build/pgo-train/app/marlowen build/profile

run: build
	@$(BUILD_DIR)/app/marlowen

test: build
	@ctest --preset $(PRESET)

bench: build
	@$(BUILD_DIR)/bench/marlowen_bench

asan:
	@$(MAKE) --no-print-directory test PRESET=asan

clean:
	rm -rf build
