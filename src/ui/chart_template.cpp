/*
 * Reads the look of one chart from a JSON resource that holds an array of them, picked by its
 * place.
 */
#include "ui/chart_template.h"

#include "base/failure.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace vobrant {

ChartTemplate chartTemplate(const QString& name, int record) {
  QFile file(":/assets/charts/" + name + ".json");
  const QJsonArray charts = file.open(QFile::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).array() : QJsonArray();
  // A file that cannot be opened, or holds no JSON array, counts as empty and so fails here for
  // any record.
  if (record < 1 || record > charts.size())
    throw Failure(QString("Manca il grafico %1 del modello %2").arg(record).arg(name));

  const QJsonObject chart = charts[record - 1].toObject();
  ChartTemplate look;
  // A missing key reads as 0, false or an invalid colour, which replaces the default of
  // ChartTemplate.
  look.size = {chart["width"].toDouble(), chart["height"].toDouble()};
  look.keepsProportions = chart["keepsProportions"].toBool();
  look.textSize = chart["textSize"].toInt();
  look.positive = QColor(chart["positive"].toString());
  look.negative = QColor(chart["negative"].toString());
  const QJsonObject colours = chart["barColours"].toObject();
  // JSON keys are texts: "3" colours the third bar.
  for (const QString& bar : colours.keys())
    look.barColours.insert(bar.toInt(), QColor(colours[bar].toString()));
  return look;
}

}  // namespace vobrant
