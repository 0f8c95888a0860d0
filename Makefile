# The two everyday commands: `make run` and `make test`. Each target first installs the missing
# packages of its own purposes, named here; scripts/install-deps.sh holds what each purpose needs.
PREFIX ?= /usr/local
MAKEFLAGS += --no-print-directory
JOBS ?= $(shell nproc)
BUILD_DIR := build
TEST_DIR := build-test
WASM_DIR := build-wasm
FUZZ_DIR := build-fuzz
WEB_DIR := build/web
# Debian's emscripten finds its own node modules here.
EMSCRIPTEN_ENV := NODE_PATH=/usr/share/nodejs
FUZZ_SECONDS ?= 60
# Debian's own Python, whose packages (numpy, pandas, scikit-rf, pytest) the module is built for and
# tested with, whatever other python3 comes first on the PATH.
PYTHON ?= /usr/bin/python3
RELEASE_CONFIG := -DCMAKE_BUILD_TYPE=Release -DQUILLONS_TESTS=OFF -DPython3_EXECUTABLE=$(PYTHON)

.PHONY: all deps build python web run test wasm-core classic-module install bench fuzz clean

all: build

deps_all := build
deps_build := build
deps_python := build python
deps_run := build
deps_web := web
deps_wasm-core := web
deps_classic-module := web
deps_test := build python web test
deps_install := build python web man
deps_bench := build python web bench
deps_fuzz := build fuzz
deps_deps := build python web test bench fuzz man
# Once for all the targets asked for, so that no two installs run at once.
deps:
	@bash scripts/install-deps.sh $(foreach goal,$(or $(MAKECMDGOALS),all),$(deps_$(goal)))

# The release needs neither GoogleTest nor Google Benchmark; the benchmarks are built when `make
# bench` has installed it.
build: deps
	@cmake -S . -B $(BUILD_DIR) $(RELEASE_CONFIG) >/dev/null
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target quill_ex quillons

# The Python package in build/python/quillons (PYTHONPATH=build/python), built without sanitizers
# in the Release folder, since an interpreter without AddressSanitizer cannot load a module with it.
PYTHON_CONFIGURE := cmake -S . -B $(BUILD_DIR) $(RELEASE_CONFIG) >/dev/null
python: deps
	@$(PYTHON_CONFIGURE)
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target quillons_python

# The page: build/web/quillons.html, the core compiled with em++ (in the build folder that
# wasm-core configures) into the page's module and the classic program, inlined with their scripts.
web: classic-module
	@$(EMSCRIPTEN_ENV) cmake --build $(WASM_DIR) -j $(JOBS) --target page

run: build
	@./$(BUILD_DIR)/quill_ex $(ARGS)

# The browser tests open the page that `make web` builds, the Python tests the module of `make
# python`. The three builds run side by side under one limit of $(JOBS) jobs, so that each one's
# links and other serial steps leave no processor idle; each build is timed, and a table at the end
# says where the time went, even when a test fails. A fresh build folder starts from the stored
# costs of the tests, so that ctest starts the longest first.
SUITE_TIME := bash $(CURDIR)/tests/timing/suite_time.sh
SUITE_TIMES := $(CURDIR)/$(TEST_DIR)/suite-times.tsv
SUITE_LOG := $(CURDIR)/$(TEST_DIR)/ctest.log
# The sanitized build compiles with clang, in two thirds of g++'s time; the release build keeps g++,
# so that both compilers' warnings stop a change.
TEST_CONFIG := -DCMAKE_BUILD_TYPE=Debug -DQUILLONS_SANITIZE=ON -DCMAKE_CXX_COMPILER=clang++ \
  -DQUILLONS_PYTHON=$(PYTHON) -DQUILLONS_PYTHON_DIR=$(CURDIR)/$(BUILD_DIR)/python
test: deps
	@mkdir -p $(TEST_DIR) && : >$(SUITE_TIMES) && rm -f $(SUITE_LOG)
	@$(SUITE_TIME) step $(SUITE_TIMES) "the three builds, side by side" \
	  $(MAKE) -j $(JOBS) --output-sync=target test-build-web test-build-python test-build-native
	@$(SUITE_TIME) seed $(CURDIR)/tests/timing/test-costs.txt $(TEST_DIR)
	@cd $(TEST_DIR) && $(SUITE_TIME) tests $(SUITE_TIMES) $(SUITE_LOG) ctest --output-on-failure -j $(JOBS); \
	  status=$$?; $(SUITE_TIME) table $(SUITE_TIMES) $(SUITE_LOG); exit $$status

# The builds of `make test`, each a part of its first step. The '+' hands them make's job slots, for
# which their cmake --build takes no -j of its own.
.PHONY: test-build-web test-build-python test-build-native
test-build-web:
	+@$(SUITE_TIME) part $(SUITE_TIMES) "em++ core check and page" \
	  sh -c '$(WASM_CONFIGURE) && $(EMSCRIPTEN_ENV) cmake --build $(WASM_DIR) --target quillons_core_check page'
test-build-python:
	+@$(SUITE_TIME) part $(SUITE_TIMES) "the Python module (python)" \
	  sh -c '$(PYTHON_CONFIGURE) && cmake --build $(BUILD_DIR) --target quillons_python'
test-build-native:
	+@$(SUITE_TIME) part $(SUITE_TIMES) "the sanitized test build" \
	  sh -c 'cmake -S . -B $(TEST_DIR) $(TEST_CONFIG) >/dev/null && cmake --build $(TEST_DIR)'

# The core compiled with em++, which proves it needs no platform; the tests run it in node.
WASM_CONFIGURE := $(EMSCRIPTEN_ENV) emcmake cmake -S . -B $(WASM_DIR) -DCMAKE_BUILD_TYPE=Release \
  -DQUILLONS_WEB_PAGE=$(CURDIR)/$(WEB_DIR)/quillons.html >/dev/null
wasm-core: deps
	@$(WASM_CONFIGURE)
	@$(EMSCRIPTEN_ENV) cmake --build $(WASM_DIR) -j $(JOBS) --target quillons_core_check

# The classic program compiled with em++ for the page's Classic view, in the build folder that
# wasm-core configures.
classic-module: wasm-core
	@$(EMSCRIPTEN_ENV) cmake --build $(WASM_DIR) -j $(JOBS) --target quillons_classic

install: build web python
	@cmake --install $(BUILD_DIR) --prefix $(PREFIX)

bench: build web python
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target quillons_bench peak_memory start_to_exit baseline_table
	@bash bench/google_benchmark.sh ./$(BUILD_DIR)/quillons_bench
	@bash bench/startup.sh $(BUILD_DIR)/quill_ex
	@bash bench/cli.sh $(BUILD_DIR)/quillons $(BUILD_DIR)/peak_memory
	@node bench/classic.mjs $(WEB_DIR)/quillons.html
	@node bench/web.mjs $(WEB_DIR)/quillons.html
	@node bench/page_speed.mjs $(WEB_DIR)/quillons.html
	@bash bench/python.sh $(BUILD_DIR)/quillons $(BUILD_DIR)/python $(PYTHON)

# Runs each fuzzer for FUZZ_SECONDS from the committed seeds (make fuzz FUZZ_SECONDS=600).
fuzz: deps
	@CXX=clang++ cmake -S . -B $(FUZZ_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLONS_FUZZ=ON -DQUILLONS_TESTS=OFF >/dev/null
	@cmake --build $(FUZZ_DIR) -j $(JOBS) --target quillons_program_fuzzer quillons_inputs_fuzzer quillons_keys_fuzzer \
	  quillons_catalogue_fuzzer quillons_link_fuzzer
	@bash scripts/run-fuzzers.sh $(FUZZ_DIR) $(FUZZ_SECONDS)

clean:
	rm -rf $(BUILD_DIR) $(TEST_DIR) $(FUZZ_DIR) $(WASM_DIR) node_modules
