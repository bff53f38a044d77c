# Zelmora: the two set-up commands are `make run` and `make test`.
BUILD ?= build
BUILD_TYPE ?= RelWithDebInfo
CMAKE_ARGS ?=
FUZZ_SECONDS ?= 60

.PHONY: all deps configure build run test bench fuzz package format check-format clean

all: build

deps:
	@scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DZELMORA_WERROR=ON $(CMAKE_ARGS) >/dev/null

build: configure
	@cmake --build $(BUILD)

run: build
	@scripts/run-dialog $(BUILD)/bin/zelmora

test: build
	@ctest --test-dir $(BUILD) --output-on-failure -j$$(nproc)

bench: deps
	@scripts/bench

# The Debian packages of the installation in $(BUILD), as $(BUILD)/<package>_<version>_<arch>.deb.
package: build
	@cd $(BUILD) && cpack --config CPackConfig.cmake >/dev/null && ls $(CURDIR)/$(BUILD)/*.deb

fuzz: deps
	@FUZZ_SECONDS=$(FUZZ_SECONDS) scripts/fuzz

SOURCES = git ls-files '*.c' '*.cpp' '*.h'

format:
	@$(SOURCES) | xargs clang-format -i

# Fails, naming each place, where a file is not formatted as .clang-format says.
check-format:
	@$(SOURCES) | xargs clang-format --dry-run -Werror

clean:
	@rm -rf $(BUILD) build-*
