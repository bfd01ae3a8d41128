# Sourced by the build scripts: what a fresh system (or env -i) leaves unset.
# bash's own default search path, handed on: cmake finds its modules through it.
export PATH
# The manual's file name is Cyrillic, which CPack and the tools read only under a UTF-8 locale.
if [ "$(locale charmap 2>/dev/null)" != "UTF-8" ]; then export LC_ALL=C.UTF-8; fi
