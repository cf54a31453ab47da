# The Windows bitmap reader and the repository's own writer (tests and the asset tools use the writer).
list(APPEND VIM_CODEC_SOURCES BmpReader.cpp BmpWriter.cpp)
