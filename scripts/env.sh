# Sourced by the build scripts from the repository root: the compiler cache
# hashes paths relative to the clone, so a fresh clone in any folder hits what
# another clone compiled.
export CCACHE_BASEDIR="$PWD"
export CCACHE_NOHASHDIR=1
