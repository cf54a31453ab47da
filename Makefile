# Set-up, build, run and test in one command each; see README.md.
BUILD ?= build
FUZZ_BUILD ?= build-fuzz
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 60
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo
ifneq ($(CI),)
CMAKE_FLAGS += -DVIM_WERROR=ON
endif

.PHONY: all deps build run test package fuzz-build fuzz-smoke fuzz bench clean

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

test: DEPS = build run package test
test: build fuzz-build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	@scripts/fuzz.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)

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
	@for b in $(BUILD)/bin/*_bench; do echo "== $$b"; $$b; done

clean:
	rm -rf $(BUILD) $(FUZZ_BUILD)
