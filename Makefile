# Farebox: `make play` runs the game, `make test` runs every test. Both install what is missing first.
# `make tsan` runs the ads tests, with the SDK thread, under ThreadSanitizer.
JOBS ?= $(shell nproc)
FAREBOX_RELEASE = build/release/src/app/farebox

.PHONY: all setup play test tsan build release bench format clean fuzz fuzz-build fuzz-smoke \
	autoplay-test soak soak-window-long package package-test kill-soak window-sweep

all: build

setup:
	@scripts/setup

build: setup
	cmake --preset debug
	cmake --build --preset debug -j $(JOBS)

release: setup
	cmake --preset release
	cmake --build --preset release -j $(JOBS)

test: build
	ctest --preset debug -j $(JOBS)

# The window's render sweeps, left out of `make test` for their time (about 4 minutes of one
# core under the sanitizers): every screen at four window sizes, the bus and the sky at every
# graphics level, the road under the bus in every world. Run them after changing what the
# window draws or where the UI goes.
window-sweep: build
	ctest --preset window-sweep -j $(JOBS)

# The tests labelled slow, left out of `make test`: the save store's writer killed a thousand
# times (FAREBOX_KILLS=1000) where `make test` kills it two hundred times.
kill-soak: build
	ctest --preset slow -j $(JOBS)

# The ads tests and the other tests that run threads (the app backend's workers, lines posted
# to the log, the memory monitor's listeners), under ThreadSanitizer in build/tsan.
tsan: setup
	cmake --preset tsan
	cmake --build --preset tsan -j $(JOBS)
	ctest --preset tsan -j $(JOBS)
	ctest --preset tsan-threads -j $(JOBS)

# The readers of outside input under libFuzzer, each from its seeds in data/: `fuzz-smoke` for
# 20 s each (CI), `fuzz` for ten minutes each.
FUZZ_FLAGS = -rss_limit_mb=2048 -timeout=5 -artifact_prefix=build/fuzz/
# Each fuzzer is NAME:SEEDS, its seeds a comma-separated list of files and folders.
FUZZERS = level_loader:data/levels,fuzz/seeds/level_loader bus_file:data/buses.json \
          settings_files:data/settings.json script_reader:data/scripts save_store: \
          model_loader:data/models,fuzz/seeds/model_loader replay_reader:fuzz/seeds/replay_reader
fuzz-build: setup
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)
	@for f in $(FUZZERS); do \
	  name=$${f%%:*}; seeds=$${f#*:}; mkdir -p build/fuzz/corpus/$$name; \
	  for s in $$(echo $$seeds | tr , ' '); do \
	    cp -r $$s build/fuzz/corpus/$$name/ 2>/dev/null || true; \
	  done; \
	done

define run-fuzzers
	@for f in $(FUZZERS); do name=$${f%%:*}; echo "fuzz: $$name for $(1) s"; \
	  build/fuzz/fuzz/$${name}_fuzz $(FUZZ_FLAGS) -max_total_time=$(1) build/fuzz/corpus/$$name \
	    || exit 1; done
endef

fuzz-smoke: fuzz-build
	$(call run-fuzzers,20)

fuzz: fuzz-build
	$(call run-fuzzers,600)

# The autopilot plays every level and the open world on the release build: won, each level with
# three stars (it is the reference driver), or exit 1. Then
# again with no coins and an ad network that fails every load, or now and then: every level must
# still be finished, the services declined or paid by what the route's pick-ups bring. Last,
# each level's run is recorded and replayed, and its replay must end exactly as it did. (Each
# level is also played under the sanitizers by `make test`; these sweeps take a minute here
# where they took nine there.)
autoplay-test: release
	$(FAREBOX_RELEASE) --autoplay all > build/release/autoplay.txt || \
	  { cat build/release/autoplay.txt; exit 1; }
	@cat build/release/autoplay.txt
	@if grep -E '^result (won|lost|driven) ' build/release/autoplay.txt | grep -v ' stars=3$$'; then \
	  echo "autoplay-test: the autopilot earned fewer than three stars"; exit 1; fi
	@for ads in nofill flaky; do echo "autoplay-test: no coins, ads $$ads"; \
	  $(FAREBOX_RELEASE) --autoplay all --ads $$ads --coins 0 --open-world-seconds 30 \
	    | tee build/release/autoplay-$$ads.txt | grep -E '^autoplay '; \
	  grep -q '^autoplay won=48 lost=0 ' build/release/autoplay-$$ads.txt || exit 1; \
	done
	tests/app/replay-sweep.sh $(FAREBOX_RELEASE)

# The release build as a Debian package, build/release/farebox_VERSION_ARCH.deb, of what
# `cmake --install` puts in place; `package-test` unpacks it into a throwaway root, validates its
# metainfo and desktop entry and plays City level 1 with the packaged game and data.
package: release
	rm -f build/release/farebox_*.deb
	cd build/release && cpack

package-test: package
	tests/package/package-test.sh build/release/farebox_*.deb

# Every level played three times over in one process, each round's leftover memory within a
# small margin of the first's; then the open world driven for eight game hours, its memory at
# the end within a small margin of its memory at 10 minutes; then every level twice in the
# window (offscreen, small), 1 game second each and 5 of the open world, in one game, the
# memory left after the second round within a small margin of the first's (about 2 minutes).
# No error line anywhere.
soak: release
	tests/app/soak-rounds.sh $(FAREBOX_RELEASE) 3
	tests/app/soak.sh $(FAREBOX_RELEASE) 28800
	tests/app/soak-window.sh $(FAREBOX_RELEASE) 1 5

# The window soak with every level played to its end and ten minutes of the open world, twice
# (about four hours: the window runs at the wall clock's pace): not in CI.
soak-window-long: release
	tests/app/soak-window.sh $(FAREBOX_RELEASE) full 600

# The window, with the save where the player's save lives; with no display (and no SDL video
# driver asked for) the autopilot plays City level 1 headless.
play: release
	@if [ -n "$$DISPLAY$$WAYLAND_DISPLAY$$SDL_VIDEODRIVER" ]; then \
	  $(FAREBOX_RELEASE); \
	else \
	  echo "play: no display (\$$DISPLAY and \$$WAYLAND_DISPLAY are empty): the autopilot plays City level 1 headless"; \
	  $(FAREBOX_RELEASE) --headless --autoplay --mode 0 --level 0; \
	fi

# Every benchmark and a headless `--autoplay all` of the release build, one `bench NAME VALUE
# UNIT` line a figure; the benchmarks' own reports stay in build/release/bench-results.
bench: release
	@python3 tools/bench-report.py build/release

format:
	clang-format -i $$(git ls-files '*.h' '*.cpp')

clean:
	rm -rf build
