# The two commands of a fresh machine: `make run` and `make test`.
PRESET ?= default
BUILD_DIR := build/$(PRESET)
JOBS ?= $(shell nproc)

.PHONY: setup configure build run test bench asan clean

setup:
	@scripts/setup.sh

configure: setup
	@cmake --preset $(PRESET) >/dev/null

build: configure
	@cmake --build --preset $(PRESET) -j $(JOBS)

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
