# The two commands a newcomer needs: `make run` and `make test`.
JOBS ?= $(shell nproc)
RELEASE_DIR := build/release
TEST_DIR := build/test
BENCH_DIR := build/bench
FUZZ_DIR := build/fuzz

.PHONY: run test build deps bench fuzz format clean screenshots

deps:
	@bash tools/install-deps.sh

build: deps
	@cmake -S . -B $(RELEASE_DIR) -DCMAKE_BUILD_TYPE=Release -DKORVEL_TESTS=OFF >/dev/null
	@cmake --build $(RELEASE_DIR) -j $(JOBS)

# The display is checked before anything is built: without one there is
# nothing to run the window on.
run:
	@bash tools/run-window.sh --check
	@$(MAKE) --no-print-directory build
	@bash tools/run-window.sh $(RELEASE_DIR)/korvel-tessa

test: deps
	@cmake -S . -B $(TEST_DIR) -DCMAKE_BUILD_TYPE=Debug -DKORVEL_SANITIZE=ON >/dev/null
	@cmake --build $(TEST_DIR) -j $(JOBS)
	@cd $(TEST_DIR) && ctest --output-on-failure -j $(JOBS)

bench: deps
	@cmake -S . -B $(BENCH_DIR) -DCMAKE_BUILD_TYPE=Release -DKORVEL_TESTS=OFF -DKORVEL_BENCH=ON >/dev/null
	@cmake --build $(BENCH_DIR) -j $(JOBS)
	@for b in $(BENCH_DIR)/bench_*; do echo "== $$b"; $$b; done

FUZZ_SECONDS ?= 60
fuzz: deps
	@CXX=clang++ cmake -S . -B $(FUZZ_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVEL_TESTS=OFF -DKORVEL_FUZZ=ON -DKORVEL_SANITIZE=ON >/dev/null
	@cmake --build $(FUZZ_DIR) -j $(JOBS)
	@mkdir -p $(FUZZ_DIR)/corpus $(FUZZ_DIR)/corpus-pictures $(FUZZ_DIR)/corpus-exif
	@$(FUZZ_DIR)/fuzz_bmp_decoder -max_total_time=$(FUZZ_SECONDS) -max_len=65536 $(FUZZ_DIR)/corpus fuzz/corpus
	@$(FUZZ_DIR)/fuzz_picture_loader -max_total_time=$(FUZZ_SECONDS) -max_len=65536 -rss_limit_mb=2560 \
		$(FUZZ_DIR)/corpus-pictures fuzz/corpus-pictures fuzz/corpus
	@$(FUZZ_DIR)/fuzz_exif_export -max_total_time=$(FUZZ_SECONDS) -max_len=65536 \
		$(FUZZ_DIR)/corpus-exif fuzz/corpus-exif fuzz/corpus-pictures

screenshots: build
	@bash tools/make-screenshots.sh $(RELEASE_DIR)

format:
	@clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf build
