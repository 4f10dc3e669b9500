# The two commands: `make run` builds and starts the program, `make test` runs every test.
# Both install what they need first.
JOBS ?= $(shell nproc)
RELEASE ?= build/release
PREFIX ?= /usr/local
DESTDIR ?=
TEST := build/test
SANITIZE := build/sanitize

WINDOWS := build/windows

.PHONY: run build test sanitize-test fuzz bench windows windows-test install uninstall clean

run: build
	@$(RELEASE)/wheelbase-speed

build:
	@tools/ensure-packages.sh build
	@cmake -S . -B $(RELEASE) -DCMAKE_BUILD_TYPE=Release >/dev/null
	@cmake --build $(RELEASE) -j $(JOBS) >/dev/null

test:
	@tools/ensure-packages.sh test
	@cmake -S . -B $(TEST) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWBS_TESTS=ON >/dev/null
	@cmake --build $(TEST) -j $(JOBS) >/dev/null
	@ctest --test-dir $(TEST) -j $(JOBS) --output-on-failure --timeout 120

sanitize-test:
	@tools/ensure-packages.sh test
	@cmake -S . -B $(SANITIZE) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWBS_TESTS=ON -DWBS_SANITIZE=ON >/dev/null
	@cmake --build $(SANITIZE) -j $(JOBS) >/dev/null
	@ctest --test-dir $(SANITIZE) -j $(JOBS) --output-on-failure --timeout 240

fuzz:
	@tools/ensure-packages.sh fuzz
	@CXX=clang++ cmake -S . -B build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWBS_FUZZ=ON >/dev/null
	@cmake --build build/fuzz -j $(JOBS) --target key_input_fuzzer >/dev/null
	@mkdir -p build/fuzz/corpus && cp fuzz/seeds/* build/fuzz/corpus/
	@build/fuzz/fuzz/key_input_fuzzer -max_total_time=$${FUZZ_SECONDS:-60} -print_final_stats=1 build/fuzz/corpus > build/fuzz/run.log 2>&1 || { tail -n 40 build/fuzz/run.log; exit 1; }
	@grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|Done)' build/fuzz/run.log || true

bench:
	@tools/ensure-packages.sh bench
	@cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DWBS_BENCH=ON >/dev/null
	@cmake --build build/bench -j $(JOBS) >/dev/null
	@build/bench/bench/wheelbase_bench build/bench/wheelbase-speed build/bench/bench/minimal_title

# The Windows program, cross-built: one .exe that needs nothing but Windows.
windows:
	@tools/ensure-packages.sh windows
	@cmake -S . -B $(WINDOWS) -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake -DCMAKE_BUILD_TYPE=Release >/dev/null
	@cmake --build $(WINDOWS) -j $(JOBS) --target wheelbase-speed >/dev/null
	@echo $(WINDOWS)/wheelbase-speed.exe

windows-test:
	@tools/ensure-packages.sh windows-test
	@tools/windows-test.sh $(WINDOWS) $(TEST) $(JOBS)

# The program (stripped) and its manual page under $(DESTDIR)$(PREFIX); the build's manifest
# keeps what went where, and uninstall removes exactly that.
install: build
	@DESTDIR="$(DESTDIR)" cmake --install $(RELEASE) --prefix "$(PREFIX)" --strip

uninstall:
	@test -f $(RELEASE)/install_manifest.txt || { echo "nothing installed from $(RELEASE)" >&2; exit 1; }
	@sed 's|^|$(DESTDIR)|' $(RELEASE)/install_manifest.txt | xargs -d '\n' rm -f --
	@echo "removed: $$(sed 's|^|$(DESTDIR)|' $(RELEASE)/install_manifest.txt | tr '\n' ' ')"

clean:
	@rm -rf build
