# Builds the Debian package as `./run package` does, into a scratch folder,
# checks that it depends on what the program starts at run time, and runs
# lintian on it: errors fail, warnings are shown.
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
# What the program starts at run time is named among the dependencies.
find_program(DPKG_DEB dpkg-deb)
if(DPKG_DEB)
  execute_process(COMMAND ${DPKG_DEB} --field ${package} Depends OUTPUT_VARIABLE depends)
  string(STRIP "${depends}" depends)
  foreach(needed qt6-qpa-plugins xdg-utils)
    if(NOT depends MATCHES "(^|[ ,])${needed}([ ,(]|$)")
      message(FATAL_ERROR "the package does not depend on ${needed}: ${depends}")
    endif()
  endforeach()
endif()
execute_process(COMMAND ${LINTIAN} --fail-on error --info --display-level ">=warning" ${package}
                RESULT_VARIABLE status)
file(REMOVE_RECURSE ${out})
if(NOT status EQUAL 0)
  message(FATAL_ERROR "lintian reports errors")
endif()
