# SPDX-License-Identifier: GPL-3.0-or-later
# The two commands of the README: `make run` and `make test`. Both install what is missing,
# configure and build first.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
ifeq ($(CI),true)
CMAKE_FLAGS += -DKAZANE_WERROR=ON
endif

.PHONY: all deps configure build run test test-sanitize clean

all: build

deps:
	@scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS) > $(BUILD).configure.log 2>&1 || { cat $(BUILD).configure.log; exit 1; }

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# The window; without a display, the sample charts from kazane-chart and pictures of the windows.
run: build
	@scripts/run $(BUILD)

# The tests; every test again under AddressSanitizer and UndefinedBehaviorSanitizer, the window
# tests included (any report fails its test); a short fuzzing run of the chart-file reader. The
# summary of the main test run comes last.
test: build
	@cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --timeout 300 -j $(JOBS) -O ctest.log
	@$(MAKE) --no-print-directory test-sanitize
	@BUILD_FUZZ=$(CURDIR)/$(BUILD)-fuzz fuzz/run-smoke 20
	@grep -E "tests passed|tests failed" $(BUILD)/ctest.log

test-sanitize: deps
	@cmake -S . -B $(BUILD)-sanitize -G Ninja -DKAZANE_BENCH=OFF -DKAZANE_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug \
	  $(CMAKE_FLAGS) > $(BUILD)-sanitize.configure.log 2>&1 || { cat $(BUILD)-sanitize.configure.log; exit 1; }
	@cmake --build $(BUILD)-sanitize -j $(JOBS)
	@cd $(BUILD)-sanitize && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --timeout 300 -j $(JOBS)

clean:
	@rm -rf $(BUILD) $(BUILD)-sanitize $(BUILD)-fuzz $(BUILD)*.configure.log
