# The two front doors: `make play` and `make test`. Both install missing Debian packages first.
# `make package` builds the Debian package build/tundra-lantern-tale_<version>_<arch>.deb.

BUILD_PACKAGES   := cmake g++ make pkg-config libgtest-dev libgmock-dev libbenchmark-dev \
                    libsdl2-dev unifont zlib1g-dev
PACKAGE_PACKAGES := dpkg-dev file
# The web build: Emscripten (with Node.js, which runs its build-time tools), Unifont for the
# font, and Python's http.server for `make play-web`.
WEB_PACKAGES     := emscripten nodejs unifont cmake make python3
TEST_PACKAGES    := tmux desktop-file-utils man-db appstream xvfb xdotool x11-utils x11-apps lintian devscripts \
                    valgrind clang libclang-rt-14-dev chromium $(PACKAGE_PACKAGES) $(WEB_PACKAGES)

# How long `make fuzz` runs each fuzz target, in seconds.
FUZZ_SECONDS ?= 600

.PHONY: play test package build deps test-deps package-deps clean sanitize-test fuzz-test fuzz \
        web web-deps play-web

deps:
	@tools/install-build-deps $(BUILD_PACKAGES)

test-deps: deps
	@tools/install-build-deps $(TEST_PACKAGES)

package-deps: deps
	@tools/install-build-deps $(PACKAGE_PACKAGES)

web-deps:
	@tools/install-build-deps $(WEB_PACKAGES)

build: deps
	cmake --preset default
	cmake --build --preset default

play: build
	@./build/tundra-lantern-tale

# The game as a folder of static files, build-web/site/, that any web server can host.
web: web-deps
	cmake --preset web
	cmake --build --preset web

# Serves the web build on this machine only; open the address it prints in a browser.
play-web: web
	@echo "Playing at http://127.0.0.1:8000/ (Ctrl+C stops the server)"
	@python3 -m http.server 8000 --bind 127.0.0.1 --directory build-web/site

# Every test, then the whole suite again under AddressSanitizer and UndefinedBehaviorSanitizer,
# then a bounded run of each fuzz target from its seeds.
test: test-deps build web tests/web/node_modules/.package-lock.json
	ctest --preset default
	$(MAKE) --no-print-directory sanitize-test fuzz-test

# The browser tests load axe-core into the page and drive Debian's Chromium with puppeteer-core,
# at the versions tests/web/package-lock.json pins. No browser is downloaded.
tests/web/node_modules/.package-lock.json: tests/web/package-lock.json
	@command -v npm >/dev/null 2>&1 || tools/install-build-deps npm
	@echo "Installing axe-core and puppeteer-core from the npm registry into tests/web/node_modules, for the page's accessibility checks and to drive Debian's chromium (puppeteer-core downloads no browser)"
	npm ci --prefix tests/web --no-audit --no-fund --loglevel=error

sanitize-test: test-deps
	cmake --preset sanitize
	cmake --build --preset sanitize
	ctest --preset sanitize

fuzz-test: test-deps
	cmake --preset fuzz
	cmake --build --preset fuzz
	ctest --preset fuzz

# Longer fuzzing: each target for FUZZ_SECONDS, two at a time; new findings are kept in
# build-fuzz/fuzz/found.
fuzz: fuzz-test
	FUZZ_SECONDS=$(FUZZ_SECONDS) ctest --preset fuzz

package: package-deps build
	cpack --config build/CPackConfig.cmake

clean:
	rm -rf build build-sanitize build-fuzz build-web
