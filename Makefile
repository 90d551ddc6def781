# The two front doors: `make play` and `make test`. Both install missing Debian packages first.

BUILD_PACKAGES := cmake g++ make pkg-config libgtest-dev libgmock-dev libbenchmark-dev
TEST_PACKAGES  := tmux valgrind clang libclang-rt-14-dev

# How long `make fuzz` runs each fuzz target, in seconds.
FUZZ_SECONDS ?= 600

.PHONY: play test build deps test-deps clean sanitize-test fuzz-test fuzz

deps:
	@tools/install-build-deps $(BUILD_PACKAGES)

test-deps: deps
	@tools/install-build-deps $(TEST_PACKAGES)

build: deps
	cmake --preset default
	cmake --build --preset default

play: build
	@./build/tundra-lantern-tale

# Every test, then the whole suite again under AddressSanitizer and UndefinedBehaviorSanitizer,
# then a bounded run of each fuzz target from its seeds.
test: test-deps build
	ctest --preset default
	$(MAKE) --no-print-directory sanitize-test fuzz-test

sanitize-test: test-deps
	cmake --preset sanitize
	cmake --build --preset sanitize
	ctest --preset sanitize

fuzz-test: test-deps
	cmake --preset fuzz
	cmake --build --preset fuzz
	ctest --preset fuzz

# Longer fuzzing: each target for FUZZ_SECONDS, one after the other; new findings are kept in
# build-fuzz/fuzz/found.
fuzz: fuzz-test
	FUZZ_SECONDS=$(FUZZ_SECONDS) ctest --preset fuzz

clean:
	rm -rf build build-sanitize build-fuzz
