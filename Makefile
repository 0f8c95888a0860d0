# The two everyday commands: `make run` and `make test`. Both install missing packages first.
PREFIX ?= /usr/local
MAKEFLAGS += --no-print-directory
JOBS ?= $(shell nproc)
BUILD_DIR := build
TEST_DIR := build-test
FUZZ_DIR := build-fuzz
FUZZ_SECONDS ?= 60

.PHONY: all deps build run test install bench fuzz clean

all: build

deps:
	@bash scripts/install-deps.sh

build: deps
	@cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=Release >/dev/null
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target quill_ex quillons

run: build
	@./$(BUILD_DIR)/quill_ex $(ARGS)

test: deps
	@cmake -S . -B $(TEST_DIR) -DCMAKE_BUILD_TYPE=Debug -DQUILLONS_SANITIZE=ON >/dev/null
	@cmake --build $(TEST_DIR) -j $(JOBS)
	@cd $(TEST_DIR) && ctest --output-on-failure -j $(JOBS)

install: build
	@cmake --install $(BUILD_DIR) --prefix $(PREFIX)

bench: build
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target quillons_bench peak_memory start_to_exit baseline_table
	@./$(BUILD_DIR)/quillons_bench
	@bash bench/startup.sh $(BUILD_DIR)/quill_ex
	@bash bench/cli.sh $(BUILD_DIR)/quillons

# Runs each fuzzer for FUZZ_SECONDS from the committed seeds (make fuzz FUZZ_SECONDS=600).
fuzz: deps
	@CXX=clang++ cmake -S . -B $(FUZZ_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLONS_FUZZ=ON -DQUILLONS_TESTS=OFF >/dev/null
	@cmake --build $(FUZZ_DIR) -j $(JOBS) --target quillons_program_fuzzer quillons_inputs_fuzzer
	@bash scripts/run-fuzzers.sh $(FUZZ_DIR) $(FUZZ_SECONDS)

clean:
	rm -rf $(BUILD_DIR) $(TEST_DIR) $(FUZZ_DIR)
