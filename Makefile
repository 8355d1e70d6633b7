# SPDX-FileCopyrightText: 2026 The Quorin developers
# SPDX-License-Identifier: GPL-3.0-or-later

# For developers. The two set-up commands are ./run.sh and ./test.sh; `make run`
# and `make test` call them, and the other targets take the same steps.
# Everything installs what it is missing first (tools/install-deps).
BUILD      := build
ASAN_BUILD ?= build-asan
CLANG_BUILD ?= build-clang
FUZZ_BUILD ?= fuzz-build
# make fuzz: executions of each fuzz target, shared out among the workers
# (at most 8: these machines are shared), and an optional time limit per
# target in seconds (0: none).
FUZZ_RUNS    ?= 10000000
FUZZ_WORKERS ?= 8
FUZZ_SECONDS ?= 0
FUZZ_TARGETS ?= memory_file record_codec
JOBS       ?= $(shell nproc)
CMAKE_ARGS ?=

.PHONY: run test deps build configure asan clang format bench package deb fuzz clean translations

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

# The whole suite built with clang++, the second compiler everything must
# build with, warnings included; ./test.sh stays on g++.
clang:
	tools/install-deps test clang
	cmake -S . -B $(CLANG_BUILD) -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_COMPILE_WARNING_AS_ERROR=ON -DCMAKE_BUILD_TYPE=Release -DQUORIN_BUILD_TESTS=ON -DQUORIN_BUILD_BENCH=ON $(CMAKE_ARGS)
	cmake --build $(CLANG_BUILD) -j $(JOBS)
	ctest --test-dir $(CLANG_BUILD) --output-on-failure -j $(JOBS)

# Lays out the C++ as .clang-format says; the suite's format.clang_format
# test fails on any file that is off.
format: deps
	tools/format

bench: build
	@for b in $(BUILD)/bench/bench_*; do [ -x "$$b" ] && "$$b"; done

# Brings src/ui/translations/*.ts up to date with the sentences in the
# sources (lupdate): new ones come in unfinished, for a translator.
translations: configure
	cmake --build $(BUILD) --target translations

# A Debian package of the Release build, written to $(BUILD).
package: build
	cmake --build $(BUILD) --target package

# The package as a distribution builds it, from debian/: the tracked files
# copied into $(BUILD)/deb/quorin, built there with dpkg-buildpackage and
# checked by lintian; the .deb lands in $(BUILD)/deb.
deb: deps
	rm -rf $(BUILD)/deb
	tools/project-files --copy $(BUILD)/deb/quorin
	cd $(BUILD)/deb/quorin && dpkg-buildpackage -us -uc -b -j$(JOBS)
	lintian -I --fail-on error,warning $(BUILD)/deb/*.changes

# The memory file's reader and the codec's round trip (FUZZ_TARGETS) under
# libFuzzer, one target after the other, FUZZ_RUNS executions each over FUZZ_WORKERS
# workers. New inputs go to $(FUZZ_BUILD)/corpus-TARGET, findings and each
# worker's log to $(FUZZ_BUILD)/TARGET/; the total is printed at the end.
fuzz:
	tools/install-deps test fuzz
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORIN_FUZZ=ON -DQUORIN_BUILD_UI=OFF -DQUORIN_BUILD_BENCH=OFF $(CMAKE_ARGS)
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzz_memory_file fuzz_record_codec
	@set -e; for t in $(FUZZ_TARGETS); do \
	  mkdir -p $(FUZZ_BUILD)/corpus-$$t $(FUZZ_BUILD)/$$t; rm -f $(FUZZ_BUILD)/$$t/fuzz-*.log; \
	  start=$$(date +%s); \
	  ( cd $(FUZZ_BUILD)/$$t && ../tests/fuzz/fuzz_$$t -jobs=$(FUZZ_WORKERS) -workers=$(FUZZ_WORKERS) \
	      -runs=$$(( $(FUZZ_RUNS) / $(FUZZ_WORKERS) )) -max_total_time=$(FUZZ_SECONDS) -max_len=4096 \
	      -artifact_prefix=./ ../corpus-$$t $(CURDIR)/tests/fuzz/corpus > fuzz.log 2>&1 ) || status=$$?; \
	  cat $(FUZZ_BUILD)/$$t/fuzz-*.log | awk -v t=$$t -v s=$$(( $$(date +%s) - start )) \
	    '/^Done [0-9]+ runs/ { n += $$2; w++ } END { printf "fuzz_%s: %d executions in %d s over %d workers\n", t, n, s, w }'; \
	  if ls $(FUZZ_BUILD)/$$t/crash-* $(FUZZ_BUILD)/$$t/leak-* $(FUZZ_BUILD)/$$t/timeout-* >/dev/null 2>&1; then \
	    echo "fuzz_$$t: findings in $(FUZZ_BUILD)/$$t/"; exit 1; fi; \
	  [ -z "$$status" ] || exit $$status; \
	done

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(CLANG_BUILD) $(FUZZ_BUILD)
