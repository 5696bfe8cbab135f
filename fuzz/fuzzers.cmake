# Included by the fuzz preset right after the project is declared: the fuzz
# targets are defined once the whole program and its build settings are.
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL include ${CMAKE_SOURCE_DIR}/fuzz/targets.cmake)
