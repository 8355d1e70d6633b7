# For developers. The two set-up commands are ./run.sh and ./test.sh; `make run`
# and `make test` call them, and the other targets take the same steps.
# Everything installs what it is missing first (tools/install-deps).
BUILD      := build
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= fuzz-build
FUZZ_SECONDS ?= 60
JOBS       ?= $(shell nproc)
CMAKE_ARGS ?=

.PHONY: run test deps build configure asan bench package fuzz clean

run:
	JOBS=$(JOBS) ./run.sh

test:
	JOBS=$(JOBS) ./test.sh

deps:
	tools/install-deps test

# The build ./test.sh makes: everything, Release.
configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DQUORIN_BUILD_TESTS=ON -DQUORIN_BUILD_BENCH=ON $(CMAKE_ARGS)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# The whole suite under AddressSanitizer and UndefinedBehaviorSanitizer.
asan: deps
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORIN_SANITIZE=ON -DQUORIN_BUILD_BENCH=OFF $(CMAKE_ARGS)
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS)

bench: build
	@for b in $(BUILD)/bench/bench_*; do [ -x "$$b" ] && "$$b"; done

# A Debian package of the Release build, written to $(BUILD).
package: build
	cmake --build $(BUILD) --target package

# The memory file's reader under libFuzzer for FUZZ_SECONDS; new inputs go to
# $(FUZZ_BUILD)/corpus, findings to $(FUZZ_BUILD)/.
fuzz:
	tools/install-deps test fuzz
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORIN_FUZZ=ON -DQUORIN_BUILD_UI=OFF -DQUORIN_BUILD_BENCH=OFF $(CMAKE_ARGS)
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzz_memory_file
	mkdir -p $(FUZZ_BUILD)/corpus
	$(FUZZ_BUILD)/tests/fuzz/fuzz_memory_file -max_total_time=$(FUZZ_SECONDS) -artifact_prefix=$(FUZZ_BUILD)/ $(FUZZ_BUILD)/corpus tests/fuzz/corpus

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)
