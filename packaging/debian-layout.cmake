# SPDX-FileCopyrightText: 2026 The Quorin developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Run by CPack on the staged tree just before it builds the .deb: the layout
# Debian's policy asks of a game's package, which a `cmake --install` into a
# user's prefix must not get. The programs move from bin to games and the
# menu entry runs them from there (a session's PATH need not hold the games
# folder), the programs are stripped as dh_strip does, the man pages are
# compressed, and the source package's copyright, changelog and lintian
# overrides go where dh puts them.
set(usr ${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX})
set(games_dir ${CPACK_PACKAGING_INSTALL_PREFIX}/games)
set(doc ${usr}/share/doc/${CPACK_PACKAGE_NAME})

# The changelog's newest entry must be the version being packaged.
set(version ${CPACK_PACKAGE_VERSION})
file(READ ${CPACK_QUORIN_DEBIAN_DIR}/changelog changelog LIMIT 200)
string(REGEX MATCH "^[^\n]*" top "${changelog}")
if(NOT top MATCHES "^${CPACK_PACKAGE_NAME} \\(${version}\\) ")
  message(FATAL_ERROR "debian/changelog begins \"${top}\": add an entry for ${version} first")
endif()

file(GLOB programs ${usr}/bin/*)
file(MAKE_DIRECTORY ${usr}/games)
foreach(program IN LISTS programs)
  get_filename_component(name ${program} NAME)
  file(RENAME ${program} ${usr}/games/${name})
  # The compiler's name and version in .comment tell a player nothing.
  file(READ ${usr}/games/${name} magic LIMIT 4 HEX)
  if(magic STREQUAL "7f454c46")
    execute_process(COMMAND ${CPACK_QUORIN_STRIP} --remove-section=.comment --remove-section=.note
                            -- ${usr}/games/${name} COMMAND_ERROR_IS_FATAL ANY)
  endif()
endforeach()
file(REMOVE_RECURSE ${usr}/bin)

file(GLOB entries ${usr}/share/applications/*.desktop)
foreach(entry IN LISTS entries)
  file(READ ${entry} text)
  string(REPLACE "\nExec=" "\nExec=${games_dir}/" text "${text}")
  string(REPLACE "\nTryExec=" "\nTryExec=${games_dir}/" text "${text}")
  file(WRITE ${entry} "${text}")
endforeach()

file(GLOB_RECURSE pages ${usr}/share/man/*.[1-9])
foreach(page IN LISTS pages)
  execute_process(COMMAND gzip -9n -- ${page} COMMAND_ERROR_IS_FATAL ANY)
endforeach()

file(MAKE_DIRECTORY ${doc})
file(COPY_FILE ${CPACK_QUORIN_DEBIAN_DIR}/copyright ${doc}/copyright)
# The project makes its package itself, with no separate Debian revision:
# a native package, whose one changelog is changelog.gz.
execute_process(COMMAND gzip -9n -c -- ${CPACK_QUORIN_DEBIAN_DIR}/changelog
                OUTPUT_FILE ${doc}/changelog.gz COMMAND_ERROR_IS_FATAL ANY)
set(overrides ${usr}/share/lintian/overrides)
file(MAKE_DIRECTORY ${overrides})
file(COPY_FILE ${CPACK_QUORIN_DEBIAN_DIR}/${CPACK_PACKAGE_NAME}.lintian-overrides ${overrides}/${CPACK_PACKAGE_NAME})
