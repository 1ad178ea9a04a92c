# Convenience wrappers; each target installs what is missing first.
.PHONY: deps build play test sanitize bench format format-check reliability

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

# The long reliability probes: 200 kills during play, 300 damaged save folders
# and 300 mutated content files (CI runs a short round of each with make test).
reliability: build
	python3 tests/reliability/kill_test.py build/grumo --runs 200 --seed $${SEED:-1}
	python3 tests/reliability/save_damage_test.py build/grumo --count 300 --seed $${SEED:-1}
	python3 tests/reliability/content_fuzz.py build/grumo assets --count 300 --seed $${SEED:-1}

bench: build
	./build/grumo_bench

FORMAT_FILES = $(shell git ls-files 'engine/*.cpp' 'engine/*.h' 'game/*.cpp' 'game/*.h' 'tests/*.cpp' 'tests/*.h' 'bench/*.cpp' 'bench/*.h')

# Rewrites every C++ file in place with the project's .clang-format.
format:
	@clang-format -i $(FORMAT_FILES)

# Fails (and lists the files) when any C++ file is not formatted.
format-check:
	@clang-format --dry-run -Werror $(FORMAT_FILES)
