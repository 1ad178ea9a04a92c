# Convenience wrappers; each target installs what is missing first.
.PHONY: deps build play test sanitize bench format format-check

deps:
	bash scripts/install-deps

build: deps
	cmake --preset release
	cmake --build --preset release

play: build
	./build/grumo

test: build
	ctest --preset release

sanitize: deps
	cmake --preset sanitize
	cmake --build --preset sanitize
	ctest --preset sanitize

bench: build
	./build/grumo_bench

FORMAT_FILES = $(shell git ls-files 'engine/*.cpp' 'engine/*.h' 'game/*.cpp' 'game/*.h' 'tests/*.cpp' 'tests/*.h' 'bench/*.cpp' 'bench/*.h')

# Rewrites every C++ file in place with the project's .clang-format.
format:
	@clang-format -i $(FORMAT_FILES)

# Fails (and lists the files) when any C++ file is not formatted.
format-check:
	@clang-format --dry-run -Werror $(FORMAT_FILES)
