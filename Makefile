# Farebox: `make play` runs the game, `make test` runs every test. Both install what is missing first.
# `make tsan` runs the ads tests, with the SDK thread, under ThreadSanitizer.
JOBS ?= $(shell nproc)
FAREBOX_RELEASE = build/release/src/app/farebox

.PHONY: all setup play test tsan build release bench format clean fuzz fuzz-build fuzz-smoke \
	autoplay-test soak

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

# Builds only the ads tests and what they need, in build/tsan.
tsan: setup
	cmake --preset tsan
	cmake --build --preset tsan -j $(JOBS)
	ctest --preset tsan -j $(JOBS)

# The level loader under libFuzzer: `fuzz-smoke` for a minute (CI), `fuzz` for ten.
FUZZ_FLAGS = -rss_limit_mb=2048 -timeout=5 -artifact_prefix=build/fuzz/
fuzz-build: setup
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)
	mkdir -p build/fuzz/corpus
	cp data/levels/*.json build/fuzz/corpus/

fuzz-smoke: fuzz-build
	build/fuzz/fuzz/level_loader_fuzz $(FUZZ_FLAGS) -max_total_time=60 build/fuzz/corpus

fuzz: fuzz-build
	build/fuzz/fuzz/level_loader_fuzz $(FUZZ_FLAGS) -max_total_time=600 build/fuzz/corpus


# The autopilot plays every level and the open world on the release build: won or exit 1.
autoplay-test: release
	$(FAREBOX_RELEASE) --autoplay all

# The open world driven for a game hour: no error line, and the memory at 60 minutes within a
# small margin of the memory at 10.
soak: release
	tests/app/soak.sh $(FAREBOX_RELEASE) 3600

# The window; with no display (and no SDL video driver asked for) the demo script headless.
play: release
	@if [ -n "$$DISPLAY$$WAYLAND_DISPLAY$$SDL_VIDEODRIVER" ]; then \
	  $(FAREBOX_RELEASE) --data-dir build/play-data; \
	else \
	  echo "play: no display (\$$DISPLAY and \$$WAYLAND_DISPLAY are empty): playing the demo script headless"; \
	  $(FAREBOX_RELEASE) --headless --data-dir build/play-data --seconds 30 --script data/scripts/demo.txt; \
	fi

bench: release
	@for b in build/release/bench/*_bench; do $$b; done

format:
	clang-format -i $$(git ls-files '*.h' '*.cpp')

clean:
	rm -rf build
