# The page (web/) is built by a sub-build with the wasm32-wasi toolchain into
# build/page/interp.html, for the page's tests and for the packages: the
# Debian package puts it in /usr/share/interp, where interp_page and the menu
# entry open it (nothing under /usr/share/doc may be needed to work), the zip
# at its top level. Without that toolchain, or without esbuild (which bundles
# the page's scripts), the page is left out, and its tests are skipped.
set(interp_page ${PROJECT_BINARY_DIR}/page/interp.html)
find_program(INTERP_WASM_CLANG clang++-14)
find_path(INTERP_WASM_LIBCXX wasm32-wasi/c++/v1/vector PATHS /usr/include /usr/lib/llvm-14/include
          NO_CMAKE_FIND_ROOT_PATH NO_DEFAULT_PATH)
find_program(INTERP_PAGE_ESBUILD esbuild)
if(INTERP_WASM_CLANG AND INTERP_WASM_LIBCXX AND INTERP_PAGE_ESBUILD)
  include(ExternalProject)
  ExternalProject_Add(interp_page
    SOURCE_DIR ${PROJECT_SOURCE_DIR}
    BINARY_DIR ${PROJECT_BINARY_DIR}/page
    CMAKE_ARGS -DCMAKE_TOOLCHAIN_FILE=${PROJECT_SOURCE_DIR}/cmake/wasm32-wasi.cmake
               -DCMAKE_BUILD_TYPE=Release
    BUILD_ALWAYS ON
    INSTALL_COMMAND ""
    BUILD_BYPRODUCTS ${interp_page})
  set(interp_page_dir ${CMAKE_INSTALL_DATADIR}/interp)
  if(WIN32)
    set(interp_page_dir .)
  endif()
  install(FILES ${interp_page} DESTINATION ${interp_page_dir})
else()
  set(interp_page "")
  message(STATUS "The page is not built: it needs clang-14 with libc++ for wasm32-wasi, and esbuild")
endif()
