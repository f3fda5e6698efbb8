/*
 * Wraps bytes as the one stream of an OLE2 compound file, built in memory with libgsf. The stream
 * writes into the container and the container into the memory output, from which the result is
 * copied.
 */
#include "printing/spreadsheet/compound_file.h"

#include "base/failure.h"

#include <gsf/gsf.h>

#include <memory>

namespace vobrant {
namespace {

template <typename Object>
auto owned(Object* object) {
  // Drops the reference when the pointer goes out of scope, also when Failure is thrown.
  return std::unique_ptr<Object, decltype(&g_object_unref)>(object, g_object_unref);
}

}  // namespace

QByteArray compoundFile(const char* streamName, const QByteArray& content) {
  const auto memory = owned(gsf_output_memory_new());
  const auto container = owned(gsf_outfile_msole_new(memory.get()));
  const auto stream = owned(gsf_outfile_new_child(container.get(), streamName, false));
  // The stream must be closed before its container, which completes the file when it is closed
  // itself.
  if (!gsf_output_write(stream.get(), size_t(content.size()), reinterpret_cast<const guint8*>(content.constData())) ||
      !gsf_output_close(stream.get()) || !gsf_output_close(GSF_OUTPUT(container.get())))
    throw Failure(QStringLiteral("Impossibile preparare il foglio di calcolo"));

  const guint8* bytes = gsf_output_memory_get_bytes(GSF_OUTPUT_MEMORY(memory.get()));
  // The bytes belong to the memory output, so they are copied before it is released on return.
  return {reinterpret_cast<const char*>(bytes), qsizetype(gsf_output_size(memory.get()))};
}

}  // namespace vobrant
