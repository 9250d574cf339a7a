# Builds the Debian package as `./run package` does, into a scratch folder,
# and runs lintian on it: errors fail, warnings are shown.
#   cmake -DBUILD=dir -DCPACK=cpack -DLINTIAN=lintian -P LintPackage.cmake
set(out ${BUILD}/package-check)
file(REMOVE_RECURSE ${out})
execute_process(COMMAND ${CPACK} --config ${BUILD}/CPackConfig.cmake -B ${out} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cpack failed")
endif()
file(GLOB package ${out}/*.deb)
if(NOT package)
  message(FATAL_ERROR "cpack made no .deb")
endif()
execute_process(COMMAND ${LINTIAN} --fail-on error --info --display-level ">=warning" ${package}
                RESULT_VARIABLE status)
file(REMOVE_RECURSE ${out})
if(NOT status EQUAL 0)
  message(FATAL_ERROR "lintian reports errors")
endif()
