#pragma once
#include <deque>
#include <functional>
#include <string>

#include "common/outputset.h"
#include "library/PROJECTLibraryDef.h"
#include "library/PROJECTLibraryTab.h"
#include "library/zulkeys.h"
#include "records.h"
#include "store/ruvo.h"

namespace qorgen {

// The certificate program's model of one run: libraries, store, key lists,
// records, recommendation lists and date texts. Every member starts empty.
class PROJECT {
public:
  PROJECTDefaults defaults;
  PROJECTTables tables;
  RUVO store;
  ZULKEYS keys;
  std::string original_hash;
  std::deque<GENERAL> generals;
  std::deque<QOR> qors;
  std::deque<RECOMMENDATION> recommendations;
  PROJECTObject rec_project;
  std::deque<BUILDING_DATA> building_data;
  int general_index = -1;
  int qor_index = -1;
  std::deque<int> short_recs, medium_recs, long_recs, other_recs;
  std::deque<int> short_recs_sorted, medium_recs_sorted, long_recs_sorted, other_recs_sorted;
  std::string issue_date;
  std::string issue_date_yymmdd;
  std::string issue_date_text;
  std::string valid_until_date;
  std::string valid_until_text;
  std::string interface_database_path;
  // Keyed digest of the certificate PDF as saved; no later step reads it.
  std::string certificate_digest;
  std::string adv_digest; // keyed digest of the saved advisory report
  // The results CSV, the PDFs and the register message of the run; held by
  // the run so that they take their names together at its end.
  OutputSet outputs;

  // Empties the four record queues; nothing else changes.
  void Reset();
  // Keys, the two libraries with their seals and editions, the store, the
  // definitions seal, then one record per object of classes 1 to 6.
  void Init(const std::string &defaultsLibrary, const std::string &tablesLibrary,
            const std::string &definitionsFile, const std::string &inputFile, int platform);
  // Key-file verdict into CENGINE-VAL-OK, original_hash, then the two edition
  // stamps (a difference stops the run).
  void INP_Validate(const std::string &inputFile, const std::string &keyFile);
  // Issue date and last day of validity from the run's clock.
  void fDates();
  // Building-data count check, administrative checks and the rating.
  void Calc();

  // The results CSV beside the input file: banner, version line, then the
  // rating section and the recommendations table.
  void Results_IR(const std::string &inputFile);
  std::string Report_QOR_IR();
  std::string Report_adv();
  void PDF_QOR_Report_IR(const std::string &inputFile);
  // Payback categories written back, the whole-building recommendations by
  // payback class, and each class in payback order.
  void fADV_Report();
  void fSORT(std::deque<int> &in, std::deque<int> &out);
  void PDF_ADV_Report_IR(const std::string &inputFile);
  void PDF_SADV_Report(const std::string &inputFile);
  void XML_Report_IR(const std::string &inputFile);

  // Sections of the register message, each a run of whole lines.
  std::string XML_Report_Header(bool certificate) const;
  std::string XML_Report_Technical_Info(bool with_fuel) const;
  std::string XML_Report_AUDIT() const;
  std::string XML_Report_QOR() const;
  std::string XML_Report_QOR_BLOB();
  // Hands the data blobs section on to `write` in pieces, in the message's
  // form or in its on-disk form (CR LF line ends).
  void WriteQorBlob(const std::function<void(const std::string &)> &write, bool onDisk);
  std::string XML_Report_ADV() const;

private:
  void BuildRecords();
};

} // namespace qorgen
