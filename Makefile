# Convenience wrappers; each target installs what is missing first.
.PHONY: deps build play test sanitize bench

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
