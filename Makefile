# Entry point for learners and developers; wraps CMake.
BUILD      ?= build
BUILD_ASAN ?= build-asan
JOBS       ?= $(shell nproc 2>/dev/null || echo 4)
# CI keeps the build warning-free.
ifeq ($(CI),true)
CMAKE_FLAGS += -DTESSARY_WERROR=ON
endif

.PHONY: deps build run run-gui run-tui test test-sanitize bench fuzz clean

deps:
	@bash scripts/install-deps

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)

# The window when a display is there, otherwise the terminal program.
run: build
	@bash scripts/run $(BUILD)

run-gui: build
	@$(BUILD)/tessary-gui/tessary

run-tui: build
	@$(BUILD)/tessary-tui/tessary-tui

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# Same tests under AddressSanitizer and UndefinedBehaviorSanitizer.
test-sanitize: deps
	cmake -S . -B $(BUILD_ASAN) -DCMAKE_BUILD_TYPE=Debug -DTESSARY_SANITIZE=ON $(CMAKE_FLAGS)
	cmake --build $(BUILD_ASAN) -j $(JOBS)
	ctest --test-dir $(BUILD_ASAN) --output-on-failure -j $(JOBS)

bench: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DTESSARY_BENCH=ON $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)
	@for b in $(BUILD)/*/*-bench; do echo "== $$b"; $$b; done

# The fuzzing harnesses, each for FUZZ_SECONDS side by side (CI runs 30).
FUZZ_SECONDS ?= 600
fuzz: deps
	@bash fuzz/run $(FUZZ_SECONDS)

clean:
	rm -rf $(BUILD) $(BUILD_ASAN) build-fuzz
