# SPDX-License-Identifier: GPL-3.0-or-later
# The two commands of the README: `make run` and `make test`. Both install what is missing,
# configure and build first.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
ifeq ($(CI),true)
CMAKE_FLAGS += -DKAZANE_WERROR=ON
endif

.PHONY: all deps configure build run test test-sanitize clean web test-web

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
# tests included (any report fails its test); a short fuzzing run of the chart-file reader; the web
# edition's module under node. The summary of the main test run comes last.
test: build
	@cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --timeout 300 -j $(JOBS) -O ctest.log
	@$(MAKE) --no-print-directory test-sanitize
	@BUILD_FUZZ=$(CURDIR)/$(BUILD)-fuzz fuzz/run-smoke 20
	@$(MAKE) --no-print-directory test-web
	@grep -E "tests passed|tests failed" $(BUILD)/ctest.log

test-sanitize: deps
	@cmake -S . -B $(BUILD)-sanitize -G Ninja -DKAZANE_BENCH=OFF -DKAZANE_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug \
	  $(CMAKE_FLAGS) > $(BUILD)-sanitize.configure.log 2>&1 || { cat $(BUILD)-sanitize.configure.log; exit 1; }
	@cmake --build $(BUILD)-sanitize -j $(JOBS)
	@cd $(BUILD)-sanitize && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --timeout 300 -j $(JOBS)

# The web edition (web/): the module compiled with emscripten and the static site in
# $(WEB)/site, kazane-batch.mjs beside it. Emscripten's system libraries go to a cache of the
# build's own, seeded from those the Debian package ships (emcc builds what is missing).
WEB ?= build-web
WEB_JOBS ?= $(JOBS)
WEB_ENV = EM_CACHE=$(CURDIR)/$(WEB)/em-cache EM_FROZEN_CACHE= NODE_PATH=/usr/share/nodejs EMCC_CORES=$(WEB_JOBS)

web: deps
	@web/tools/seed-em-cache $(WEB)/em-cache
	@$(WEB_ENV) emcmake cmake -S web -B $(WEB)/module -G Ninja -DKAZANE_WEB_OUT=$(CURDIR)/$(WEB) $(CMAKE_FLAGS) \
	  > $(WEB).configure.log 2>&1 || { cat $(WEB).configure.log; exit 1; }
	@$(WEB_ENV) cmake --build $(WEB)/module -j $(WEB_JOBS)

# The module's tests under node, then the page's in the system's chromium (one browser for them
# all, run at a lower priority), both against the native kazane-chart. The pictures of the page's
# main views go to $(WEB)/screenshots.
WEB_TEST_ENV = KAZANE_CHART=$(CURDIR)/$(BUILD)/cli/kazane-chart KAZANE_WEB=$(CURDIR)/$(WEB) \
  CHROMIUM=$(CHROMIUM) PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1
CHROMIUM ?= /usr/bin/chromium

test-web: web configure
	@cmake --build $(BUILD) -j $(JOBS) --target kazane-chart
	@$(WEB_TEST_ENV) node --test web/tests/module.test.mjs
	@$(WEB_TEST_ENV) nice node --test web/tests/page.test.mjs

clean:
	@rm -rf $(BUILD) $(BUILD)-sanitize $(BUILD)-fuzz $(BUILD)*.configure.log $(WEB)
