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

.PHONY: all deps build run check test package asan-build asan-test fuzz-build fuzz bench clean

all: build

# The package groups to install: running needs only build and run; the test targets add the rest.
DEPS ?= build run
deps:
	@scripts/install-deps.sh $(DEPS)

build: deps
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)

run: build
	@scripts/run.sh $(BUILD)

# Everyday work: build and every test, nothing more.
check: DEPS = build run package test
check: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# What CI runs: the everyday tests, the same suite under ASan and UBSan, and a short fuzz run.
test: DEPS = build run package test
test: check asan-test fuzz-build
	@scripts/fuzz.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)

# -O1 keeps the sanitizer build quick to compile while the reports keep their line numbers.
asan-build: DEPS = build run package test
asan-build: deps
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVIM_SANITIZE=ON \
	    "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g" "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O1 -g" \
	    $(if $(CI),-DVIM_WERROR=ON)
	cmake --build $(ASAN_BUILD) -j $(JOBS)

asan-test: asan-build
	cd $(ASAN_BUILD) && ctest --output-on-failure -j $(JOBS)

fuzz-build: DEPS = build run package test
fuzz-build: deps
	cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang \
	    -DCMAKE_CXX_COMPILER=clang++ -DVIM_CODECS_ONLY=ON -DVIM_FUZZ=ON $(if $(CI),-DVIM_WERROR=ON)
	cmake --build $(FUZZ_BUILD) -j $(JOBS)

# A longer fuzz run: make fuzz FUZZ_SECONDS=3600
fuzz: fuzz-build
	@scripts/fuzz.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)

# The Debian package, dependencies from dpkg-shlibdeps: build/vimarel_VERSION_ARCH.deb
package: DEPS = build run package
package: build
	cd $(BUILD) && cpack -G DEB

bench: DEPS = build run test
bench: build
	cmake --build $(BUILD) -j $(JOBS) --target benchmarks
	@scripts/bench.sh $(BUILD)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)
