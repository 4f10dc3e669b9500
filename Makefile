# The two commands: `make run` builds and starts the program, `make test` runs every test.
# Both install what they need first.
JOBS ?= $(shell nproc)
RELEASE ?= build/release
PREFIX ?= /usr/local
DESTDIR ?=
TEST := build/test
SANITIZE := build/sanitize

WINDOWS := build/windows
AARCH64 := build/aarch64
WEB := build/web
# The one version, the project's; every release file is named with it.
VERSION := $(shell sed -n 's/^project(wheelbase-speed VERSION \([^ )]*\).*/\1/p' CMakeLists.txt)
DIST := dist
# The page made into one file, and the folder that holds it alone.
SINGLE_PAGE := wheelbase-speed-$(VERSION).html
WEB_ONE := build/web-one
WEB_PORT ?= 8080
# Debian's emscripten runs its tools on the node found first, which may not look in Debian's
# own folder of node modules.
EMSCRIPTEN_ENV := NODE_PATH=/usr/share/nodejs

.PHONY: run build test test-build load-test sanitize-test extended-test aarch64 aarch64-test fuzz bench windows windows-test web web-one web-serve web-test web-test-build web-bench web-browser dist dist-check install uninstall clean

run: build
	@"$(RELEASE)/wheelbase-speed"

build:
	@tools/ensure-packages.sh build
	@cmake -S . -B "$(RELEASE)" -DCMAKE_BUILD_TYPE=Release >/dev/null
	@cmake --build "$(RELEASE)" -j $(JOBS) >/dev/null

test: test-build
	@ctest --test-dir $(TEST) -j $(JOBS) --output-on-failure --timeout 120

test-build:
	@tools/ensure-packages.sh test
	@cmake -S . -B $(TEST) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWBS_TESTS=ON >/dev/null
	@cmake --build $(TEST) -j $(JOBS) >/dev/null

# The end-to-end suite and the browser suite in both browsers at once, each with three times as
# many jobs as cores, as on a shared machine: every test must pass there too.
load-test: test-build web-test-build
	@tools/load-test.sh $(TEST) $$((3 * $(JOBS)))

sanitize-test:
	@tools/ensure-packages.sh test
	@cmake -S . -B $(SANITIZE) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWBS_TESTS=ON -DWBS_SANITIZE=ON >/dev/null
	@cmake --build $(SANITIZE) -j $(JOBS) >/dev/null
	@ctest --test-dir $(SANITIZE) -j $(JOBS) --output-on-failure --timeout 240

# The program's own extended arithmetic, where the compiler's long double has fewer than 64
# significand bits: the unit tests with it, and a build that asks for it and one whose long
# double is binary64 validate themselves and answer as the release program does.
extended-test: build
	@tools/ensure-packages.sh test
	@tools/extended-test.sh "$(RELEASE)/wheelbase-speed" build/extended $(JOBS)

# Each fuzz target for half of FUZZ_SECONDS: the keys' (decoder, editor, renderer) and the
# command line's (its input's decoder and line splitter, the reader, the escaper).
fuzz:
	@tools/ensure-packages.sh fuzz
	@CXX=clang++ cmake -S . -B build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWBS_FUZZ=ON >/dev/null
	@cmake --build build/fuzz -j $(JOBS) --target key_input_fuzzer command_line_fuzzer >/dev/null
	@for target in key_input:seeds command_line:command_line_seeds; do \
	  fuzzer=$${target%%:*}_fuzzer; corpus="build/fuzz/corpus-$${target%%:*}"; \
	  mkdir -p "$$corpus" && cp fuzz/$${target##*:}/* "$$corpus/"; \
	  echo "$$fuzzer:"; \
	  build/fuzz/fuzz/$$fuzzer -max_total_time=$$(( $${FUZZ_SECONDS:-60} / 2 )) -print_final_stats=1 "$$corpus" \
	    > build/fuzz/$$fuzzer.log 2>&1 || { tail -n 40 build/fuzz/$$fuzzer.log; exit 1; }; \
	  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|Done)' build/fuzz/$$fuzzer.log || true; \
	done

bench:
	@tools/ensure-packages.sh bench
	@cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DWBS_BENCH=ON >/dev/null
	@cmake --build build/bench -j $(JOBS) >/dev/null
	@cmake -S . -B build/bench-software -DCMAKE_BUILD_TYPE=Release -DWBS_SOFTWARE_EXTENDED=ON >/dev/null
	@cmake --build build/bench-software -j $(JOBS) --target wheelbase-speed >/dev/null
	@build/bench/bench/wheelbase_bench build/bench/wheelbase-speed build/bench/bench/minimal_title \
	  build/bench/bench/minimal_speeds build/bench/bench/minimal_speed_line \
	  build/bench/bench/minimal_reader build/bench-software/wheelbase-speed

# The Windows program, cross-built: one .exe that needs nothing but Windows.
windows:
	@tools/ensure-packages.sh windows
	@cmake -S . -B $(WINDOWS) -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake -DCMAKE_BUILD_TYPE=Release >/dev/null
	@cmake --build $(WINDOWS) -j $(JOBS) --target wheelbase-speed >/dev/null
	@echo $(WINDOWS)/wheelbase-speed.exe

windows-test:
	@tools/ensure-packages.sh windows-test
	@tools/windows-test.sh $(WINDOWS) $(TEST) $(JOBS)

# The ARM (aarch64) Linux program, cross-built: static, like the x86-64 one.
aarch64:
	@tools/ensure-packages.sh aarch64
	@cmake -S . -B $(AARCH64) -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake -DCMAKE_BUILD_TYPE=Release -Wno-dev --no-warn-unused-cli >/dev/null
	@cmake --build $(AARCH64) -j $(JOBS) --target wheelbase-speed >/dev/null
	@echo $(AARCH64)/wheelbase-speed

# The ARM program under qemu: its unit tests, self-test and command line, and one full-screen
# run in a pseudo-terminal.
aarch64-test: build test-build
	@tools/ensure-packages.sh aarch64-test
	@tools/aarch64-test.sh $(AARCH64)-test "$(RELEASE)/wheelbase-speed" $(TEST) $(JOBS)

# The web page: build/web/ holds everything it needs (index.html, its style sheet and scripts,
# the program's script with its wasm inside, the terminal widget), to open from the disk or
# serve as it is. npm installs the pinned packages again whenever the lock file is newer.
web:
	@tools/ensure-packages.sh web
	@test node_modules/.package-lock.json -nt package-lock.json || npm ci --no-audit --no-fund --loglevel=error
	@$(EMSCRIPTEN_ENV) emcmake cmake -S . -B build/web-build -DCMAKE_BUILD_TYPE=Release -DWBS_TESTS=ON >/dev/null
	@$(EMSCRIPTEN_ENV) cmake --build build/web-build -j $(JOBS) --target wheelbase-speed >/dev/null
	@mkdir -p $(WEB)
	@cp platform/web/page/* build/web-build/wheelbase-speed.js \
	  node_modules/@xterm/xterm/lib/xterm.js node_modules/@xterm/xterm/css/xterm.css $(WEB)/
	@echo $(WEB)/index.html

# The page in one HTML file: its style sheets and scripts inlined, each script allowed by its
# hash in the page's policy.
web-one: web
	@mkdir -p $(WEB_ONE)
	@node tools/single-page.mjs $(WEB) $(WEB_ONE)/$(SINGLE_PAGE)

web-serve: web
	@echo "serving $(WEB) at http://127.0.0.1:$(WEB_PORT)/ (Ctrl+C stops)"
	@python3 -m http.server $(WEB_PORT) --bind 127.0.0.1 --directory $(WEB) >/dev/null

# The page in headless Chromium: the flows and a table of entries, read cell by cell, the
# windows and zoom, the form, the keyboard, soft keyboards, the screen reader and axe-core,
# loading and failing, the validation; and, under node, the web build's arithmetic over every
# entry in range. Then the same on the page in one file, but for what only a folder of files
# has; the windows once with each family of fonts alone, since the page's look must not depend
# on which fonts a machine has. The suite on the folder and on the one file runs in Firefox ESR
# at the same time as in Chromium, but for what needs Chromium's own protocol (each skip says
# what).
web-test: web-test-build
	@tools/web-test.sh
	@tools/web-test.sh $(WEB_ONE) $(SINGLE_PAGE)
	@for fonts in dejavu liberation; do \
	  echo "the windows with the $$fonts fonts alone"; \
	  FONTCONFIG_FILE="$$PWD/tests/web/fonts/$$fonts.conf" node --test tests/web/window_fit_test.mjs || exit 1; \
	done

web-test-build: web-browser web-one
	@$(EMSCRIPTEN_ENV) cmake --build build/web-build -j $(JOBS) --target speed_sweep >/dev/null

# The page's own size, the time from loading it to the full title screen, its idle time.
web-bench: web-browser
	@node bench/web_bench.mjs $(WEB)

web-browser: web
	@tools/ensure-packages.sh web-test

# The release files in dist/, dated by the sources so that every build of them gives the same
# bytes (the last commit, or the date the source tarball carries), all or none: the source
# tarball, the Debian package built from it, the Windows zip, the page in one file, and their
# checksums. The script installs the packages itself, before it reads the date.
dist:
	@tools/dist.sh $(VERSION) "$(DIST)" $(JOBS) "$(WINDOWS)" "$(WEB_ONE)/$(SINGLE_PAGE)" \
	  "$(RELEASE)" "$(AARCH64)"

# Two builds of the last commit's release files, in clones at other paths, at other times,
# under another umask, time zone and locale, give the same bytes; the zip holds what it should;
# the package passes lintian, installs, works and goes away; the tarball builds with the
# README's command.
dist-check:
	@tools/ensure-packages.sh dist-check
	@tools/dist-check.sh $(JOBS)

# The program (stripped) and its manual page under $(DESTDIR)$(PREFIX); the build's manifest
# keeps what went where, and uninstall removes exactly that.
install: build
	@DESTDIR="$(DESTDIR)" cmake --install "$(RELEASE)" --prefix "$(PREFIX)" --strip

uninstall:
	@test -f "$(RELEASE)/install_manifest.txt" || { echo "nothing installed from $(RELEASE)" >&2; exit 1; }
	@sed 's|^|$(DESTDIR)|' "$(RELEASE)/install_manifest.txt" | xargs -d '\n' rm -f --
	@echo "removed: $$(sed 's|^|$(DESTDIR)|' "$(RELEASE)/install_manifest.txt" | tr '\n' ' ')"

clean:
	@rm -rf build $(DIST)
