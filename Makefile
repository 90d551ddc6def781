# The two front doors: `make play` and `make test`. Both install missing Debian packages first.

BUILD_PACKAGES := cmake g++ make pkg-config libgtest-dev libgmock-dev libbenchmark-dev
TEST_PACKAGES  := tmux

.PHONY: play test build deps test-deps clean

deps:
	@tools/install-build-deps $(BUILD_PACKAGES)

test-deps: deps
	@tools/install-build-deps $(TEST_PACKAGES)

build: deps
	cmake --preset default
	cmake --build --preset default

play: build
	@./build/tundra-lantern-tale

test: test-deps build
	ctest --preset default

clean:
	rm -rf build
