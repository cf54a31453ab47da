# Set-up, build, run and test in one command each; see README.md.
BUILD ?= build
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 60
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo
ifneq ($(CI),)
CMAKE_FLAGS += -DVIM_WERROR=ON
endif
# One line per step (scripts/quiet.sh), without make's own notes on the folders it enters.
MAKEFLAGS += --no-print-directory
QUIET = scripts/quiet.sh

.PHONY: all deps configure programs build run check test package asan-build asan-test fuzz-build fuzz bench \
        clean

all: build

# The package groups to install: running needs only build and run; the test targets add the rest.
DEPS ?= build run
deps:
	@scripts/install-deps.sh $(DEPS)

configure: deps
	@$(QUIET) "Configuring $(BUILD)" cmake -S . -B $(BUILD) $(CMAKE_FLAGS)

# The program and its tools, without the tests even where GoogleTest is installed.
programs: configure
	@$(QUIET) "Building the program and its tools in $(BUILD)" cmake --build $(BUILD) -j $(JOBS) --target programs

build: configure
	@$(QUIET) "Building everything in $(BUILD)" cmake --build $(BUILD) -j $(JOBS)

run: programs
	@scripts/run.sh $(BUILD)

# Everyday work: build and every test, nothing more.
check: DEPS = build run package test
check: build
	@$(QUIET) --log $(BUILD)/test.log "Testing $(BUILD)" ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# What CI runs: the everyday tests, the same suite under ASan and UBSan, and a short fuzz run.
test: DEPS = build run package test
test: check asan-test fuzz-build
	@scripts/fuzz.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)
	@scripts/summary.sh $(FUZZ_BUILD) $(BUILD) $(ASAN_BUILD)

# -O1 keeps the sanitizer build quick to compile while the reports keep their line numbers.
asan-build: DEPS = build run package test
asan-build: deps
	@$(QUIET) "Configuring $(ASAN_BUILD) (ASan, UBSan)" cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	    -DVIM_SANITIZE=ON "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g" "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O1 -g" \
	    $(if $(CI),-DVIM_WERROR=ON)
	@$(QUIET) "Building everything in $(ASAN_BUILD)" cmake --build $(ASAN_BUILD) -j $(JOBS)

asan-test: asan-build
	@$(QUIET) --log $(ASAN_BUILD)/test.log "Testing $(ASAN_BUILD)" ctest --test-dir $(ASAN_BUILD) \
	    --output-on-failure -j $(JOBS)

fuzz-build: DEPS = build run package test
fuzz-build: deps
	@$(QUIET) "Configuring $(FUZZ_BUILD) (clang, libFuzzer)" cmake -S . -B $(FUZZ_BUILD) \
	    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
	    -DVIM_CODECS_ONLY=ON -DVIM_FUZZ=ON $(if $(CI),-DVIM_WERROR=ON)
	@$(QUIET) "Building the fuzz targets in $(FUZZ_BUILD)" cmake --build $(FUZZ_BUILD) -j $(JOBS)

# A longer fuzz run: make fuzz FUZZ_SECONDS=3600
fuzz: fuzz-build
	@scripts/fuzz.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)

# The Debian package, dependencies from dpkg-shlibdeps: build/vimarel_VERSION_ARCH.deb
package: DEPS = build run package
package: programs
	@$(QUIET) "Packaging $(BUILD)" sh -c 'cd $(BUILD) && cpack -G DEB'

bench: DEPS = build run test
bench: build
	@$(QUIET) "Building the benchmarks in $(BUILD)" cmake --build $(BUILD) -j $(JOBS) --target benchmarks
	@scripts/bench.sh $(BUILD)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)
