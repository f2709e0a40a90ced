# Copies SOURCE into DESTINATION when it exists; the tool then says itself
# that it cannot read its default file.
if(EXISTS ${SOURCE})
  file(COPY ${SOURCE} DESTINATION ${DESTINATION})
endif()
