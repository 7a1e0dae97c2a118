# Thin wrapper around CMake. `make` builds the three programs, `make test` builds and runs every
# test (a normal build, then the unit tests again built with AddressSanitizer and
# UndefinedBehaviorSanitizer), `make demo` starts rigon on a fresh copy of sample/, `make deb`
# builds a Debian package. demo, test and deb first install missing Debian packages
# (scripts/install-deps).
BUILD    ?= build
ASAN     ?= build/asan
JOBS     ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE    ?= cmake
PREFIX   ?= /usr/local
DESTDIR  ?=

.PHONY: all test test-asan demo demo-copy programs clean configure install bench fuzz deb

all: configure
	$(CMAKE) --build $(BUILD) -j $(JOBS)

configure:
	@test -f $(BUILD)/CMakeCache.txt || $(CMAKE) -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

# The end-to-end tests drive real terminals in tmux; on a loaded machine one may miss a screen,
# so a failed one gets a second try, and the run names each test that needed it.
# The layer check (label layers, scripts/check-layers) runs with the unit tests.
UNIT_LABELS_OUT ?= e2e

test:
	@scripts/install-deps test
	$(MAKE) all
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS) -LE '$(UNIT_LABELS_OUT)'
	scripts/e2e-retry $(BUILD) $(JOBS)
	$(MAKE) test-asan

# Sanitizer reports abort the test that hit them, so any report fails the run. The layer check
# reads the sources, not the build, and runs in the normal build's tree only.
test-asan:
	@test -f $(ASAN)/CMakeCache.txt || $(CMAKE) -S . -B $(ASAN) -DCMAKE_BUILD_TYPE=Debug -DCATALOG_SANITIZE=ON
	$(CMAKE) --build $(ASAN) -j $(JOBS)
	cd $(ASAN) && ASAN_OPTIONS=abort_on_error=1:detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	  ctest --output-on-failure -j $(JOBS) -LE 'e2e|layers'

# The demo runs in a copy of the sample whose DEVICES.INI keeps every drive and printer inside
# it: C: is the folder drive-c (the set-up run installs the catalog into drive-c/KATALOG), A:
# a set of disk folders, the printer ports files.
DEMO = $(BUILD)/demo

demo: demo-copy
	cd $(DEMO) && ./rigon

demo-copy: programs
	@rm -rf $(DEMO) && cp -r sample $(DEMO) && mkdir -p $(DEMO)/drive-c $(DEMO)/drive-a
	@for p in rigon tallimax tintorax; do cp $(BUILD)/bin/$$p $(DEMO)/$$p; done
	@printf '%s\r\n' '; The demo keeps every drive and printer inside its own folder.' \
	  'C: = drive-c' 'A: = drive-a/DISK## 1457664' \
	  'LPT1: = LPT1.TXT' 'LPT2: = LPT2.TXT' 'LPT3: = LPT3.TXT' >$(DEMO)/DEVICES.INI

# The three programs only, without the tests.
programs:
	@scripts/install-deps build
	@$(MAKE) --no-print-directory configure
	$(CMAKE) --build $(BUILD) -j $(JOBS) --target rigon tallimax tintorax

# Micro-benchmarks, then the whole-program comparisons against the host's own tools.
bench: all
	$(BUILD)/bin/bench_micro --benchmark_min_time=0.2
	bash bench/compare.sh $(BUILD)/bin

# PREFIX (default /usr/local) and DESTDIR as usual; the sample catalog goes to share/rigon/sample.
install: all
	DESTDIR="$(DESTDIR)" $(CMAKE) --install $(BUILD) --prefix $(PREFIX)

# A .deb of the programs, rigon-newcat, the manual pages and the sample, built in a tree of its
# own without the tests, and checked by lintian.
PACKAGE ?= $(BUILD)/package

deb:
	@scripts/install-deps build deb
	@test -f $(PACKAGE)/CMakeCache.txt || $(CMAKE) -S . -B $(PACKAGE) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCATALOG_BUILD_TESTS=OFF
	$(CMAKE) --build $(PACKAGE) -j $(JOBS)
	rm -rf $(PACKAGE)/deb
	cd $(PACKAGE) && cpack -B $(abspath $(PACKAGE))/deb
	lintian --fail-on error $(PACKAGE)/deb/*.deb
	@echo "Package: $$(ls $(PACKAGE)/deb/*.deb)"

include fuzz/Makefile.fragment

clean:
	rm -rf $(BUILD)
