# The two commands a newcomer needs: `make run` and `make test`. Each build
# is a preset of CMakePresets.json in build/<preset>; each target installs
# first the system packages it is missing, and only those it needs.
JOBS ?= $(shell nproc)
PREFIX ?= /usr/local
RELEASE_DIR := build/release
# The build the package is made from; CI makes it from its own optimised
# build, which the vector tests have already compiled.
PACKAGE_PRESET ?= release
PACKAGE_DIR := build/$(PACKAGE_PRESET)
FUZZ_DIR := build/fuzz

# $(call preset,NAME): configure and build one preset.
preset = cmake --preset $(1) >/dev/null && cmake --build --preset $(1) -j $(JOBS)

.PHONY: run test build deps install deb package-test optimised-test bench fuzz format clean screenshots

# Everything any target needs.
deps:
	@bash tools/install-deps.sh

build:
	@bash tools/install-deps.sh run
	@$(call preset,release)

# The display is checked before anything is built: without one there is
# nothing to run the window on.
run:
	@bash tools/run-window.sh --check
	@$(MAKE) --no-print-directory build
	@bash tools/run-window.sh $(RELEASE_DIR)/korvel-tessa

install: build
	@cmake --install $(RELEASE_DIR) --prefix $(PREFIX)

test:
	@bash tools/install-deps.sh test
	@$(call preset,test)
	@ctest --preset test -j $(JOBS)

# The vectorised loops against their direct forms, as the optimised build
# compiles them.
optimised-test:
	@bash tools/install-deps.sh test
	@$(call preset,ci-release)
	@ctest --preset ci-release -j $(JOBS)

deb:
	@bash tools/install-deps.sh deb
	@$(call preset,$(PACKAGE_PRESET))
	@cd $(PACKAGE_DIR) && cpack -G DEB
	@ls $(PACKAGE_DIR)/package/*.deb

package-test: deb
	@bash tools/install-deps.sh package-test
	@bash tests/package/package_test.sh $(PACKAGE_DIR)

bench:
	@bash tools/install-deps.sh bench
	@$(call preset,bench)
	@for b in build/bench/bench_*; do echo "== $$b"; $$b; done

FUZZ_SECONDS ?= 60
fuzz:
	@bash tools/install-deps.sh fuzz
	@$(call preset,fuzz)
	@mkdir -p $(FUZZ_DIR)/corpus $(FUZZ_DIR)/corpus-pictures $(FUZZ_DIR)/corpus-exif
	@$(FUZZ_DIR)/fuzz_bmp_decoder -max_total_time=$(FUZZ_SECONDS) -max_len=65536 $(FUZZ_DIR)/corpus fuzz/corpus
	@$(FUZZ_DIR)/fuzz_picture_loader -max_total_time=$(FUZZ_SECONDS) -max_len=65536 -rss_limit_mb=2560 \
		$(FUZZ_DIR)/corpus-pictures fuzz/corpus-pictures fuzz/corpus
	@$(FUZZ_DIR)/fuzz_exif_export -max_total_time=$(FUZZ_SECONDS) -max_len=65536 \
		$(FUZZ_DIR)/corpus-exif fuzz/corpus-exif fuzz/corpus-pictures
	@mkdir -p $(FUZZ_DIR)/corpus-recipes
	@$(FUZZ_DIR)/fuzz_recipe -max_total_time=$(FUZZ_SECONDS) -max_len=8192 -dict=fuzz/recipe.dict \
		$(FUZZ_DIR)/corpus-recipes fuzz/corpus-recipes

screenshots: build
	@bash tools/make-screenshots.sh $(RELEASE_DIR)

format:
	@clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf build
