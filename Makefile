# The two front doors: `make play` and `make test`. Both install missing Debian packages first.
# `make package` builds the Debian package build/tundra-lantern-tale_<version>_<arch>.deb.

BUILD_PACKAGES   := cmake g++ make pkg-config libgtest-dev libgmock-dev libbenchmark-dev \
                    libsdl2-dev unifont zlib1g-dev
PACKAGE_PACKAGES := dpkg-dev file
TEST_PACKAGES    := tmux desktop-file-utils man-db appstream xvfb xdotool x11-utils x11-apps $(PACKAGE_PACKAGES)

.PHONY: play test package build deps test-deps package-deps clean

deps:
	@tools/install-build-deps $(BUILD_PACKAGES)

test-deps: deps
	@tools/install-build-deps $(TEST_PACKAGES)

package-deps: deps
	@tools/install-build-deps $(PACKAGE_PACKAGES)

build: deps
	cmake --preset default
	cmake --build --preset default

play: build
	@./build/tundra-lantern-tale

test: test-deps build
	ctest --preset default

package: package-deps build
	cpack --config build/CPackConfig.cmake

clean:
	rm -rf build
