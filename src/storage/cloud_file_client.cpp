/*
 * Reads a file, posts it as a multipart form after the fields collected by the base class, and
 * records the answer as an insertID or an error.
 */
#include "storage/cloud_file_client.h"

#include <chrono>

#include "engine/store/data_files.h"

namespace kastrell {

Task CloudFileClient::UploadFile(std::string path) {
  // Read before Reset, so a file that cannot be read throws with the last result still in the
  // fields.
  std::string bytes = DataFiles::ReadBytes(path);
  // Rounds to the nearest whole second: 10.6 becomes 11.
  const auto timestamp =
      std::chrono::round<std::chrono::seconds>(DataFiles::LastWriteTime(path).time_since_epoch());

  Reset();
  WebForm form = CreateForm();
  form.push_back({"apiKey", apiKey});
  form.push_back({"putFile", path});
  form.push_back({"timestamp", std::to_string(timestamp.count())});
  // Without a user GetUser gives an empty text, so this field is sent empty.
  form.push_back({"user", GetUser("", "")});
  // A file part typed as a whole multipart form makes standard parsers misread the request.
  form.push_back({"data", std::move(bytes), "data.dat", "application/octet-stream"});
  WebRequest request = WebRequest::PostMultipart(url, std::move(form));
  request.timeout = timeout;
  co_await request.Send();

  const WebResponse& response = request.Response();
  const bool isRefused = response.text == "ERROR";
  HandleError(response, isRefused);
  if (!isRefused) insertID = response.text;
  isDone = true;
}

}  // namespace kastrell
