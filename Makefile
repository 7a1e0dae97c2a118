# Thin wrapper around CMake. `make` builds the three programs, `make test` builds and runs every
# test (a normal build, then the unit tests again built with AddressSanitizer and
# UndefinedBehaviorSanitizer), `make demo` starts rigon on a fresh copy of sample/.
BUILD    ?= build
ASAN     ?= build/asan
JOBS     ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE    ?= cmake
PREFIX   ?= /usr/local
DESTDIR  ?=

.PHONY: all test test-asan demo clean configure install bench fuzz

all: configure
	$(CMAKE) --build $(BUILD) -j $(JOBS)

configure:
	@test -f $(BUILD)/CMakeCache.txt || $(CMAKE) -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

# The end-to-end tests drive real terminals in tmux; on a loaded machine one may miss a screen,
# so each gets a second try.
test: all
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS) -LE e2e
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS) -L e2e --repeat until-pass:2
	$(MAKE) test-asan

# Sanitizer reports abort the test that hit them, so any report fails the run.
test-asan:
	@test -f $(ASAN)/CMakeCache.txt || $(CMAKE) -S . -B $(ASAN) -DCMAKE_BUILD_TYPE=Debug -DCATALOG_SANITIZE=ON
	$(CMAKE) --build $(ASAN) -j $(JOBS)
	cd $(ASAN) && ASAN_OPTIONS=abort_on_error=1:detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	  ctest --output-on-failure -j $(JOBS) -LE e2e

demo: all
	@rm -rf $(BUILD)/demo && cp -r sample $(BUILD)/demo
	@for p in rigon tallimax tintorax; do cp $(BUILD)/bin/$$p $(BUILD)/demo/$$p; done
	cd $(BUILD)/demo && ./rigon

# Micro-benchmarks, then the whole-program comparisons against the host's own tools.
bench: all
	$(BUILD)/bin/bench_micro --benchmark_min_time=0.2
	bash bench/compare.sh $(BUILD)/bin

# PREFIX (default /usr/local) and DESTDIR as usual; the sample catalog goes to share/rigon/sample.
install: all
	DESTDIR="$(DESTDIR)" $(CMAKE) --install $(BUILD) --prefix $(PREFIX)

include fuzz/Makefile.fragment

clean:
	rm -rf $(BUILD)
