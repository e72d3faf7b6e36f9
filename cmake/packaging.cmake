# What `cmake --install` puts where, and the packages built from it:
# `cpack -G DEB` gives interp_<version>_<arch>.deb on Linux, and `cpack -G ZIP`
# in the Windows build gives interp-<version>-win64.zip.

# Debian keeps manual pages and changelogs gzipped, without a name or a time
# stamp in the gzip header, so that the same source gives the same package.
function(interp_gzip source output)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
  execute_process(COMMAND gzip -9n -c ${source} OUTPUT_FILE ${output} COMMAND_ERROR_IS_FATAL ANY)
endfunction()

# The license in Debian's machine-readable copyright format: its permission
# text as the body of an Expat license paragraph.
function(interp_debian_copyright license output)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${license})
  file(READ ${license} text)
  string(REGEX MATCH "Copyright \\(c\\) ([^\n]*)" _ "${text}")
  set(holder "${CMAKE_MATCH_1}")
  string(REGEX REPLACE "^.*\n\n(Permission )" "\\1" body "${text}")
  string(STRIP "${body}" body)
  string(REPLACE "\n\n" "\n.\n" body "${body}")
  string(REPLACE "\n" "\n " body "${body}")
  file(WRITE ${output}
       "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
       "Upstream-Name: ${PROJECT_NAME}\n\n"
       "Files: *\n"
       "Copyright: ${holder}\n"
       "License: Expat\n ${body}\n")
endfunction()

# The accuracy study, which the README's account of the numbers rests on.
install(TARGETS interp_accuracy RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# Where the package strips the programs, it also drops the compiler's
# version notes (.comment), as Debian's own tools do.
if(NOT WIN32)
  install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
      foreach(program interp_table interp_eval interp_accuracy)
        execute_process(COMMAND ${CMAKE_OBJCOPY} --remove-section=.comment
                        \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/\${program}\"
                        COMMAND_ERROR_IS_FATAL ANY)
      endforeach()
    endif()")
endif()

if(WIN32)
  # The zip: bin\ with the programs, examples\ to run them in, README and
  # LICENSE beside them. The page is the picture on Windows: the plot
  # commands need bash and gnuplot.
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/examples/ DESTINATION examples)
  install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION .)
  install(FILES ${PROJECT_SOURCE_DIR}/web/README.md DESTINATION web)
  install(FILES ${PROJECT_SOURCE_DIR}/bench/measurements.md DESTINATION bench)
  install(FILES ${PROJECT_SOURCE_DIR}/core/README.md DESTINATION core)
else()
  # The scripts, installed as commands in the programs' style; what the plot
  # commands share is found beside the page, in share/interp.
  set(commands plot_table interp_plot_table plot_accuracy interp_plot_accuracy page interp_page)
  while(commands)
    list(POP_FRONT commands script command)
    install(PROGRAMS ${PROJECT_SOURCE_DIR}/scripts/${script}.sh DESTINATION ${CMAKE_INSTALL_BINDIR}
            RENAME ${command})
  endwhile()
  install(FILES ${PROJECT_SOURCE_DIR}/scripts/plot_common.sh
          DESTINATION ${CMAKE_INSTALL_DATADIR}/interp)
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/interp.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/interp.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/lintian-overrides
          DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME interp)

  set(generated ${PROJECT_BINARY_DIR}/packaging)
  file(MAKE_DIRECTORY ${generated})
  foreach(page interp_table interp_eval interp_accuracy interp_plot_table interp_plot_accuracy
               interp_page)
    interp_gzip(${PROJECT_SOURCE_DIR}/man/${page}.1 ${generated}/${page}.1.gz)
    install(FILES ${generated}/${page}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  endforeach()
  interp_gzip(${PROJECT_SOURCE_DIR}/packaging/changelog ${generated}/changelog.gz)
  interp_gzip(${PROJECT_SOURCE_DIR}/README.md ${generated}/README.md.gz)
  interp_debian_copyright(${PROJECT_SOURCE_DIR}/LICENSE ${generated}/copyright)
  install(FILES ${generated}/copyright ${generated}/changelog.gz ${generated}/README.md.gz
          DESTINATION ${CMAKE_INSTALL_DOCDIR})
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/examples/ DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples)
  # The page's guide, where the README's link to web/README.md leads.
  interp_gzip(${PROJECT_SOURCE_DIR}/web/README.md ${generated}/web-README.md.gz)
  install(FILES ${generated}/web-README.md.gz DESTINATION ${CMAKE_INSTALL_DOCDIR}/web
          RENAME README.md.gz)
  # The measurements and the core's guide, where the README's links lead.
  interp_gzip(${PROJECT_SOURCE_DIR}/bench/measurements.md ${generated}/measurements.md.gz)
  install(FILES ${generated}/measurements.md.gz DESTINATION ${CMAKE_INSTALL_DOCDIR}/bench)
  interp_gzip(${PROJECT_SOURCE_DIR}/core/README.md ${generated}/core-README.md.gz)
  install(FILES ${generated}/core-README.md.gz DESTINATION ${CMAKE_INSTALL_DOCDIR}/core
          RENAME README.md.gz)
endif()

set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_VENDOR "the interp authors")
set(CPACK_PACKAGE_CONTACT "The interp authors <interp@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Lagrange interpolation in the terminal, exact to the last digit")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES TRUE)
if(WIN32)
  set(CPACK_GENERATOR ZIP)
  set(CPACK_PACKAGE_FILE_NAME ${PROJECT_NAME}-${PROJECT_VERSION}-win64)
else()
  set(CPACK_GENERATOR DEB)
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
endif()

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The picture commands need gnuplot and interp_page xdg-open; without them
# each says so, and the programs and the page work all the same.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "gnuplot-nox | gnuplot, xdg-utils")
# The summary above is the first line of the control file's description; this
# is the rest, formatted by CPack.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Two small console programs for studying polynomial interpolation.
interp_table reads interpolation nodes and 52 division points from text
files and prints a table comparing the Lagrange interpolating polynomial
with the reference function f(p) = 2 exp(-p*p/489) - 1; interp_eval asks
for one argument and prints the value of the polynomial there.
interp_plot_table draws a table against f with gnuplot, interp_accuracy
splits the error into interpolation and rounding (interp_plot_accuracy
draws it), and interp_page opens the same programs as a web page in the
browser, where the nodes can be dragged.

The polynomial is evaluated in the direct form in single precision with a
fixed order of operations, so results are reproducible to the last bit.
Every fault in an input file is reported with its line and column.
Examples with equally spaced and Chebyshev nodes, and pictures of their
tables, are included.")

include(CPack)
