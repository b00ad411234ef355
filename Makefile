# SPDX-License-Identifier: GPL-3.0-or-later
# Thin wrapper around CMake: `make run` and `make test` install what is missing, configure and build.
BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
WERROR ?= OFF
SANITIZE ?= OFF
JOBS ?= $(shell nproc)

CMAKE_FLAGS = -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DFODRINA_WERROR=$(WERROR) -DFODRINA_SANITIZE=$(SANITIZE)

.PHONY: all deps configure build run test bench fuzz package screenshots format format-check clean

all: build

deps:
	@scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD_DIR) $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	$(BUILD_DIR)/bin/fodrina

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

bench:
	@scripts/bench.sh

fuzz:
	@scripts/fuzz.sh

package:
	@scripts/package.sh

screenshots:
	@scripts/screenshots.sh

format:
	@scripts/format-tree.sh

format-check:
	@scripts/ci-format.sh

clean:
	rm -rf $(BUILD_DIR)
