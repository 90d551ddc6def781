# Installation and the Debian package: where the game's files go under the prefix, the files
# made at build time for the desktop (lantern icons, compressed manual page, copyright), and
# CPack's settings for `make package`.
include(GNUInstallDirs)

set(TLT_INSTALL_GAMESDIR games CACHE STRING "Where the executables go, relative to the prefix")
set(tltDocDir ${CMAKE_INSTALL_DATAROOTDIR}/doc/tundra-lantern-tale)
set(tltMade ${CMAKE_BINARY_DIR}/installed-files)

# The executables, where the system keeps its games (/usr/games for the prefix /usr). A stripped
# installation, as the package's, also drops the compilers' identification, as Debian's own do.
foreach(executable tundra-lantern-tale tundra-lantern-tale-tty)
  if(TARGET ${executable})
    install(TARGETS ${executable} RUNTIME DESTINATION ${TLT_INSTALL_GAMESDIR})
    install(CODE "
      if(CMAKE_INSTALL_DO_STRIP)
        execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
                        \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${TLT_INSTALL_GAMESDIR}/${executable}\"
                        COMMAND_ERROR_IS_FATAL ANY)
      endif()")
  endif()
endforeach()

# The lantern icon at the icon theme's usual sizes, rendered from the grid the window shows.
add_subdirectory(${PROJECT_SOURCE_DIR}/tools/icon ${CMAKE_BINARY_DIR}/tools/icon)
set(madeFiles)
foreach(size 16 22 24 32 48 64 128 256)
  set(iconDir ${tltMade}/icons/hicolor/${size}x${size}/apps)
  add_custom_command(
    OUTPUT ${iconDir}/tundra-lantern-tale.png
    COMMAND ${CMAKE_COMMAND} -E make_directory ${iconDir}
    COMMAND tlt_lantern_png_maker ${size} ${iconDir}/tundra-lantern-tale.png
    DEPENDS tlt_lantern_png_maker
    COMMENT "Rendering the ${size} x ${size} lantern icon"
    VERBATIM)
  list(APPEND madeFiles ${iconDir}/tundra-lantern-tale.png)
  install(FILES ${iconDir}/tundra-lantern-tale.png
          DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

# The manual page, compressed as Debian wants it; the terminal-only executable's page is a link.
set(manDir ${tltMade}/man)
add_custom_command(
  OUTPUT ${manDir}/tundra-lantern-tale.6.gz
  COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/dist/tundra-lantern-tale.6 ${manDir}/tundra-lantern-tale.6
  COMMAND gzip -9 -n -f ${manDir}/tundra-lantern-tale.6
  DEPENDS ${PROJECT_SOURCE_DIR}/dist/tundra-lantern-tale.6
  COMMENT "Compressing the manual page"
  VERBATIM)
list(APPEND madeFiles ${manDir}/tundra-lantern-tale.6.gz)
file(MAKE_DIRECTORY ${manDir})
file(CREATE_LINK tundra-lantern-tale.6.gz ${manDir}/tundra-lantern-tale-tty.6.gz SYMBOLIC)
install(FILES ${manDir}/tundra-lantern-tale.6.gz ${manDir}/tundra-lantern-tale-tty.6.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# The release notes, in Debian's changelog format and compressed, as Debian wants them.
add_custom_command(
  OUTPUT ${tltMade}/changelog.gz
  COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/dist/changelog ${tltMade}/changelog
  COMMAND gzip -9 -n -f ${tltMade}/changelog
  DEPENDS ${PROJECT_SOURCE_DIR}/dist/changelog
  COMMENT "Compressing the changelog"
  VERBATIM)
list(APPEND madeFiles ${tltMade}/changelog.gz)
install(FILES ${tltMade}/changelog.gz DESTINATION ${tltDocDir})

add_custom_target(tlt_installed_files ALL DEPENDS ${madeFiles})

# The copyright file, in Debian's machine-readable format, with the text of the game's licence
# taken from LICENSE: from its permission notice on, each line indented, blank lines as " .".
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${PROJECT_SOURCE_DIR}/dist/copyright ${PROJECT_SOURCE_DIR}/LICENSE)
file(READ ${PROJECT_SOURCE_DIR}/LICENSE mitLicence)
string(REGEX REPLACE "^.*(Permission is hereby granted)" "\\1" mitLicence "${mitLicence}")
string(STRIP "${mitLicence}" mitLicence)
string(REGEX REPLACE "\n\n" "\n.\n" mitLicence "${mitLicence}")
string(REPLACE "\n" "\n " mitLicence " ${mitLicence}")
configure_file(${PROJECT_SOURCE_DIR}/dist/copyright ${tltMade}/copyright @ONLY)
install(FILES ${tltMade}/copyright DESTINATION ${tltDocDir})

install(FILES ${PROJECT_SOURCE_DIR}/dist/tundra-lantern-tale.desktop
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/dist/net.tundralanterntale.game.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/metainfo)

# The Debian package. Its dependencies are worked out from the executables by dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tundra-lantern-tale)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Tundra Lantern Tale developers")
set(CPACK_PACKAGE_CONTACT "The Tundra Lantern Tale developers <developers@tundralanterntale.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "text adventure against the clock in a tundra snowstorm")
set(CPACK_PACKAGE_DESCRIPTION [[
It is 1913, and you are a fur trapper lost in a blizzard on the northern
tundra. Type short commands to find your way through 57 rooms before a
120-minute countdown runs out.

The game runs in its own window, or in any terminal of at least 80 columns
and 30 rows.]])
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
