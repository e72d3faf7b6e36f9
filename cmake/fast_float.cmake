# fast_float (Debian's libfast-float-dev), header-only: the one decimal
# conversion of every build. A cross build must not search the build
# machine's /usr/include as a whole, so the headers are reached through a
# folder in the build tree that holds a link to theirs alone.
find_path(FAST_FLOAT_INCLUDE_DIR fast_float/fast_float.h PATHS /usr/include
          NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(interp_fast_float_dir ${PROJECT_BINARY_DIR}/fast_float_include)
file(MAKE_DIRECTORY ${interp_fast_float_dir})
file(CREATE_LINK ${FAST_FLOAT_INCLUDE_DIR}/fast_float ${interp_fast_float_dir}/fast_float SYMBOLIC)
