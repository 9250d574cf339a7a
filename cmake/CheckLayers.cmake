# Checks that every #include goes the way the layers allow (docs/ARCHITECTURE.md):
#
#   app/ -> ui/ -> play/ -> ai/, exchange/, records/ -> engine/
#   cli/ -> play/ or the libraries below it;  ai/ -> exchange/;  support/ -> engine/
#
# A layer may include its own headers and those of the layers listed for it
# below; only ui/ and app/ may include Qt. Run as
#   cmake -DSOURCE_DIR=<tree> -P CheckLayers.cmake
# It fails (and names every wrong-way include) when a file breaks the rule.

cmake_minimum_required(VERSION 3.25)

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "CheckLayers: give -DSOURCE_DIR=<source tree>")
endif()

# Layer -> the folders its files may include. The dialog models in
# play/dialogs sit below the rest of the play layer.
set(allowed_engine engine)
set(allowed_exchange exchange engine)
set(allowed_records records engine)
set(allowed_ai ai exchange engine)
set(allowed_support support engine)
set(allowed_play_dialogs play/dialogs engine)
set(allowed_play play play/dialogs ai exchange records engine support)
set(allowed_cli cli play play/dialogs ai exchange records engine support)
set(allowed_ui ui play play/dialogs ai exchange records engine support)
set(allowed_app app ui play play/dialogs ai exchange records engine support)
set(qt_layers ui app)
# Most specific first: a file belongs to the first layer whose folder holds it.
set(layers play/dialogs engine exchange records ai support play cli ui app)

# The layer a project path belongs to (empty for none).
function(layer_of path out)
  foreach(layer ${layers})
    string(LENGTH "${layer}/" n)
    string(SUBSTRING "${path}" 0 ${n} head)
    if(head STREQUAL "${layer}/")
      set(${out} ${layer} PARENT_SCOPE)
      return()
    endif()
  endforeach()
  set(${out} "" PARENT_SCOPE)
endfunction()

set(violations "")
foreach(layer ${layers})
  file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/${layer}/*.h ${SOURCE_DIR}/${layer}/*.cpp)
  foreach(file ${files})
    layer_of(${file} home)
    if(NOT home STREQUAL layer)
      continue()  # a file of a more specific layer inside this folder
    endif()
    string(REPLACE "/" "_" key ${layer})
    set(allowed ${allowed_${key}})
    file(STRINGS ${SOURCE_DIR}/${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
    foreach(line ${includes})
      if(line MATCHES "#[ \t]*include[ \t]*\"([^\"]+)\"")
        layer_of(${CMAKE_MATCH_1} target)
        if(target AND NOT target IN_LIST allowed)
          list(APPEND violations "${file}: ${layer}/ may not include ${CMAKE_MATCH_1}")
        endif()
      elseif(line MATCHES "#[ \t]*include[ \t]*<(Q[A-Za-z]*|Qt[A-Za-z]*/[^>]*)>")
        if(NOT layer IN_LIST qt_layers)
          list(APPEND violations "${file}: ${layer}/ may not include the toolkit (<${CMAKE_MATCH_1}>)")
        endif()
      endif()
    endforeach()
  endforeach()
endforeach()

if(violations)
  list(JOIN violations "\n  " text)
  message(FATAL_ERROR "Includes against the layers:\n  ${text}")
endif()
message(STATUS "Every include goes the way the layers allow.")
