# The chart, drawn once for every face: its model, its SVG, its palettes and line styles. Part of
# the core (no cairo, no POSIX), so that em++ compiles it for the page as the compiler does for
# the tool; the plot module renders PNG and PDF from the same model.
add_library(quillons_chart STATIC ${CMAKE_CURRENT_LIST_DIR}/chart.cpp
  ${CMAKE_CURRENT_LIST_DIR}/chart_palette.cpp ${CMAKE_CURRENT_LIST_DIR}/chart_svg.cpp
  ${CMAKE_CURRENT_LIST_DIR}/line_styles.cpp)
target_include_directories(quillons_chart PUBLIC ${CMAKE_CURRENT_LIST_DIR}/..)
target_link_libraries(quillons_chart PUBLIC quillons_base quillons_catalogue fmt::fmt)

if(QUILLONS_TESTS)
  target_sources(quillons_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/chart_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/chart_svg_test.cpp ${CMAKE_CURRENT_LIST_DIR}/line_styles_test.cpp)
  target_link_libraries(quillons_tests PRIVATE quillons_chart)
endif()
