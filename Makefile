# Thin wrapper around CMake. `make` builds the three programs, `make test` builds and runs every
# test (a normal build and a sanitizer build), `make demo` starts rigon on a fresh copy of sample/.
BUILD   ?= build
JOBS    ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE   ?= cmake

.PHONY: all test demo clean configure

all: configure
	$(CMAKE) --build $(BUILD) -j $(JOBS)

configure:
	@test -f $(BUILD)/CMakeCache.txt || $(CMAKE) -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

test: all
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

demo: all
	@rm -rf $(BUILD)/demo && cp -r sample $(BUILD)/demo
	@for p in rigon tallimax tintorax; do ln -sf ../bin/$$p $(BUILD)/demo/$$p; done
	cd $(BUILD)/demo && ./rigon

clean:
	rm -rf $(BUILD)
