# Installs the build tree into a scratch prefix and checks that every file a
# desktop needs is where it looks for it, and that the file type, once in a
# MIME database, knows records by name and by content.
#   cmake -DBUILD=dir -DAPP_ID=id [-DUPDATE_MIME_DATABASE=tool] -P CheckInstall.cmake
set(prefix ${BUILD}/install-check)
file(REMOVE_RECURSE ${prefix})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${prefix} OUTPUT_QUIET RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed")
endif()

set(expected
    bin/vortana
    bin/vortana-cli
    share/applications/${APP_ID}.desktop
    share/metainfo/${APP_ID}.metainfo.xml
    share/mime/packages/${APP_ID}.xml
    share/man/man6/vortana.6.gz
    share/man/man1/vortana-cli.1.gz
    share/doc/vortana/copyright
    share/doc/vortana/changelog.gz)
foreach(size 16 22 24 32 48 64 128 256 512)
  list(APPEND expected share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
endforeach()
list(APPEND expected share/icons/hicolor/scalable/apps/${APP_ID}.svg)
foreach(file ${expected})
  if(NOT EXISTS ${prefix}/${file})
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()

file(READ ${prefix}/share/applications/${APP_ID}.desktop desktop)
foreach(line "Exec=vortana %f" "Icon=${APP_ID}" "MimeType=application/x-vortana-game;" "Categories=Game;BoardGame;")
  string(FIND "${desktop}" "${line}\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the desktop entry lacks '${line}'")
  endif()
endforeach()

# The scalable icon is drawn in shapes, not a picture wrapped in SVG.
file(READ ${prefix}/share/icons/hicolor/scalable/apps/${APP_ID}.svg svg)
foreach(part "<svg" "viewBox=\"0 0 256 256\"" "Gradient")
  string(FIND "${svg}" "${part}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the scalable icon lacks '${part}'")
  endif()
endforeach()
string(FIND "${svg}" "<image" at)
if(NOT at EQUAL -1)
  message(FATAL_ERROR "the scalable icon holds a raster image")
endif()

# Each PNG is the size its folder names.
foreach(size 16 256)
  file(READ ${prefix}/share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png header LIMIT 24 HEX)
  string(SUBSTRING "${header}" 32 8 width)
  math(EXPR width "0x${width}")
  if(NOT width EQUAL size)
    message(FATAL_ERROR "the ${size}x${size} icon is ${width} pixels wide")
  endif()
endforeach()

if(UPDATE_MIME_DATABASE)
  execute_process(COMMAND ${UPDATE_MIME_DATABASE} ${prefix}/share/mime RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "update-mime-database refused the file type")
  endif()
  file(READ ${prefix}/share/mime/globs2 globs)
  string(FIND "${globs}" "60:application/x-vortana-game:*.vor" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "*.vor is not application/x-vortana-game")
  endif()
  # The magic file is binary: look for the marker among its printable runs.
  file(STRINGS ${prefix}/share/mime/magic magic REGEX "beginvortgm")
  if(NOT magic)
    message(FATAL_ERROR "the record marker is not in the MIME magic")
  endif()
endif()
file(REMOVE_RECURSE ${prefix})
