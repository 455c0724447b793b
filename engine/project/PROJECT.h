#pragma once
#include <deque>
#include <sstream>
#include <string>
#include <vector>

#include "activity/activity.h"
#include "building/compliance.h"
#include "building/general.h"
#include "building/metered_data.h"
#include "envelope/construction.h"
#include "envelope/glass.h"
#include "hot_water_renewables/cchp_generator.h"
#include "hot_water_renewables/dhw_generator.h"
#include "hot_water_renewables/pvs.h"
#include "hot_water_renewables/solar_collector.h"
#include "hot_water_renewables/wind_generator.h"
#include "hvac/cold_generator.h"
#include "hvac/hvac.h"
#include "library/PROJECTLibraryDef.h"
#include "library/PROJECTLibraryTab.h"
#include "library/zulkeys.h"
#include "pdf_main_output/DATA.h"
#include "recommendation_records/DATA_REC.h"
#include "recommendation_records/rec_project.h"
#include "recommendation_records/rec_user.h"
#include "records/LUMBAObject.h"
#include "store/ruvo.h"

// One building as the engine calculates it: its object stores and the tree of
// component records that wrap the input store's objects. Every value lives as
// a keyword of the input store; the records only locate their objects.
class PROJECT {
public:
  LUMBAObject header; // not filled by Init
  DATA_REC datarec;   // comparison values of the recommendations

  RUVO ruvo;       // the input store, on which every step works
  RUVO ruvoNot;    // the notional building
  RUVO ruvoSpare;  // not used
  RUVO ruvo2017;   // the 2017 reference building
  ZULKEYS zulkeys; // filled at the start of Init

  // Component records, each list in input order.
  std::vector<CONSTRUCTION> constructions;
  std::vector<GLASS> glasses;
  std::vector<COLD_GENERATOR> coldGenerators;
  std::vector<DHW_GENERATOR> dhwGenerators;
  std::vector<CHP_GENERATOR> chpGenerators;
  std::vector<PVS> pvSystems;
  std::vector<WIND_GENERATOR> windGenerators;
  std::vector<HVAC> hvacs;
  std::vector<SOLAR_COLLECTOR> solarCollectors;
  std::vector<ACTIVITY> activities;
  std::vector<METERED_DATA> meteredData;
  std::vector<GENERAL> generals;
  std::vector<COMPLIANCE> compliances;
  std::vector<REC_USER> recUsers;

  REC_PROJECT recProject; // filled by Create_RecProject

  int generalIndex = 0;    // the last GENERAL object read; project-level keywords live there
  int complianceIndex = 0; // the last COMPLIANCE object read
  int recProjectIndex = 0; // the object made by Create_RecProject

  double qPrimDhw = 0; // hot-water primary energy total
  double qPrimPvMax = 0;
  double qPrimPv = 0;

  std::stringstream scratch; // emptied by the full pass; read by no step

  // The tables of the last Calc, for the check of the calculated building
  // (the sun on a collector's walls); null before any.
  const PROJECTTables *calculatedWith = nullptr;

  std::string processedModelFile; // "_BDL.inp" of a "/W" run
  bool writeProcessedModel = false;

  PROJECT() = default;
  PROJECT(const PROJECT &) = delete;
  PROJECT &operator=(const PROJECT &) = delete;

  // Reads the definitions and the input file into the input store and builds
  // the component tree. coolSetPointMode ("NORMAL", "MIXED-MODE") is written
  // as COOL-SET-POINT-MODE and runKind ("REF", "NOT") as NOT-TYPE on the
  // GENERAL object; an empty text writes nothing. The platform code is not
  // used. A "/W" run writes the processed model and ends here with exit code 1.
  void Init(const std::string &definitions, const std::string &input, int platform,
            PROJECTDefaults &defaults, PROJECTTables &tables, PROJECTTables &activity,
            PROJECTDefaults &unloaded, PROJECTTables &guide, const std::string &coolSetPointMode,
            const std::string &runKind);
  // The same with no run kind.
  void Init(const std::string &definitions, const std::string &input, int platform,
            PROJECTDefaults &defaults, PROJECTTables &tables, PROJECTTables &activity,
            PROJECTDefaults &unloaded, PROJECTTables &guide, const std::string &coolSetPointMode);

  // The component set-up passes again on the records already built, depth
  // first through the systems, then the GENERAL, COMPLIANCE and fuel set-up.
  void SetUpAgain(PROJECTDefaults &defaults, PROJECTTables &tables, PROJECTTables &activity,
                  PROJECTDefaults &unloaded, PROJECTTables &guide);

  // Empties the fourteen component lists and clears the processed-model flag;
  // the stores, the key lists and the file names stay.
  void Reset();

  // Run kind keywords on the GENERAL object.
  void SetNotCase(int notCase);
  void SetCoolSetPointMode(const std::string &mode);

  // Appends the "Recommendation Project" object with its class defaults and
  // fills the REC_PROJECT record.
  void Create_RecProject();

  // Does nothing.
  void DtoV();

  // Records in INTERFACE-VAL-OK whether the input file matches its signature file.
  void INP_Validate(const std::string &input, const std::string &signature);

  // Debug dump of the component tree's names to the standard output.
  void Names() const;

  // Floor area of the zones the systems serve, m2, each weighted by its and
  // its system's MULTIPLIER.
  double ServedFloorArea() const;

  // The calculation of the whole building.
  void Calc(PROJECTDefaults &defaults, PROJECTTables &tables, PROJECTTables &guide);
  void f_WALL_netarea(PROJECTDefaults &defaults, PROJECTTables &tables);
  void fSC_WALL_connection(PROJECTDefaults &defaults, PROJECTTables &tables);
  void fSC_ZONE_connection(PROJECTDefaults &defaults, PROJECTTables &tables);
  void fSolarGainCheck(PROJECTDefaults &defaults, PROJECTTables &tables, PROJECTTables &guide);
  void Calc_Overheating(PROJECTDefaults &defaults, PROJECTTables &tables, PROJECTTables &guide);
  void fQ_PRIM_PV();
  void fQ_PRIM_PV_MAX();

  // Comparison buildings.
  void Notional(const std::string &file, const std::string &definitions, PROJECTDefaults &defaults,
                PROJECTTables &tables);
  void Notional2017(const std::string &file, const std::string &definitions,
                    PROJECTDefaults &defaults, PROJECTTables &tables);
  void Reference(PROJECTDefaults &defaults, PROJECTTables &tables, PROJECTTables &guide);

  // Building totals and regulation results.
  void fBUILDING_ENVIRONMENT(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &store);
  void fMAIN_FUEL_TYPE(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &store);
  // CPC-IR and EPC-IR against the comparison building (the 2017 reference
  // building) with their pass codes, TARGET-RER-IR and PASS-CODE-RER-IR, on
  // this building's COMPLIANCE object.
  void fIF_RB_CHECK(PROJECTDefaults &defaults, PROJECTTables &tables, PROJECT &comparison);
  // KG-CO2-REF and KWH-PRIM-IR-REF: the rating reference building's figures.
  void fREF_CO2(PROJECTDefaults &defaults, PROJECTTables &tables, PROJECT &reference);
  // IF and RB: the CO2-weighted averages of the zones' IFCO2 and RBCO2.
  void fIFRBCO2(PROJECTDefaults &defaults, PROJECTTables &tables);
  // The renewable energy ratio: of the user's building the first pass's
  // totals, or the second pass's with RER-IR and its items; of a generated
  // building its notional renewable contribution.
  void fRENEWABLE_ENERGY_RATIO(PROJECTDefaults &defaults, PROJECTTables &tables);

  // Improvement recommendations against the comparison building.
  void Recommendation(PROJECTDefaults &defaults, PROJECTTables &tables, PROJECT &comparison);

  // Hand-off files.
  // The audit of this calculated building: its BUILDING-DATA object with the
  // analysis word ("ACTUAL", "REFERENCE", "NOTIONAL"), then one
  // HVAC-SYSTEM-DATA object per system that serves a zone. The actual
  // building of a certificate run first gets its U-value statistics.
  std::string fTOOLAUDIT(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &store,
                         const std::string &kind);
  // The certificate program's input file and its key file: the banner, the
  // objects below, then the audit text, written only when complete.
  void fWriteQORgenFile(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &store,
                        const std::string &file, const std::string &audit);
  // Its GENERAL object "QOR-PROJECT" with the edition stamps and its QOR
  // object "KORVALIE".
  std::string fINIT_QOR(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &store);
  // Its REC-PROJECT object, the engine's and the assessor's RECOMMENDATION objects.
  std::string fINIT_ADV_PROJECT(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &store);
  std::string fINIT_ADV_ZUL(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &store);
  std::string fINIT_ADV_USER(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &store);

  // Reports.
  void PDF_Report(const std::string &input, DATA &data);
  void PDF_DataReflection(const std::string &input, PROJECTDefaults &defaults,
                          PROJECTTables &tables);
  void Results1(const std::string &file, PROJECTDefaults &defaults, PROJECTTables &tables);
  void Results(const std::string &file, PROJECTDefaults &defaults, PROJECTTables &tables,
               PROJECT &comparison);
  void Results_dhw(const std::string &file, PROJECTDefaults &defaults, PROJECTTables &tables);
  void Results_ovh(const std::string &file, PROJECTDefaults &defaults, PROJECTTables &tables);
  void Results_rer(const std::string &file, PROJECTDefaults &defaults, PROJECTTables &tables);
  void dataref_csv(const std::string &file, PROJECTDefaults &defaults, PROJECTTables &tables);
  void dataref_htm(const std::string &file, PROJECTDefaults &defaults, PROJECTTables &tables);

  // Sections of the result text files: each returns its LF text. Report_lv_d
  // also stores BUILDING-W/K and BUILDING-ALPHA on the GENERAL object and
  // BUILDING-W/M2K and BUILDING-EXT-AREA on the COMPLIANCE object, which
  // Report_ld_tm and the hand-off files read after it.
  std::string Report_lv_d(PROJECTDefaults &defaults, PROJECTTables &tables);
  std::string Report_ld_tm(PROJECTDefaults &defaults, PROJECTTables &tables);
  std::string Report_rer(PROJECTDefaults &defaults, PROJECTTables &tables);
  std::string Report_dhw(PROJECTDefaults &defaults, PROJECTTables &tables);
  std::string Report_PEPS(PROJECTDefaults &defaults, PROJECTTables &tables);
  std::string Report_END_USES(PROJECTDefaults &defaults, PROJECTTables &tables);
  std::string Report_BEPS(PROJECTDefaults &defaults, PROJECTTables &tables);
  std::string Report_RENEWABLES(PROJECTDefaults &defaults, PROJECTTables &tables);
  std::string Report_KGCO2_DISP(PROJECTDefaults &defaults, PROJECTTables &tables);
  std::string Report_BR_CHECK(PROJECTDefaults &defaults, PROJECTTables &tables,
                              PROJECT &comparison);
  std::string Report_FUEL(PROJECTDefaults &defaults, PROJECTTables &tables);
  std::string Report_HVAC_END_USES(PROJECTDefaults &defaults, PROJECTTables &tables);
  std::string Report_HVAC_FUEL(PROJECTDefaults &defaults, PROJECTTables &tables);
  std::string Report_ld_sg(PROJECTDefaults &defaults, PROJECTTables &tables);
  std::string Report_ld_i(PROJECTDefaults &defaults, PROJECTTables &tables);
  std::string Report_ld_c(PROJECTDefaults &defaults, PROJECTTables &tables);
  std::string Report_ld_h(PROJECTDefaults &defaults, PROJECTTables &tables);
  std::string Report_ld_c_oh(PROJECTDefaults &defaults, PROJECTTables &tables);
  std::string Report_ovh(PROJECTDefaults &defaults, PROJECTTables &tables);
  std::string Report_sv_ae(PROJECTDefaults &defaults, PROJECTTables &tables);
  std::string Report_ld_sc(PROJECTDefaults &defaults, PROJECTTables &tables);

  // CSV data reflection: row primitives (one line each, without its line end)
  // and sections (LF text). `n` and `level` are the nesting level.
  std::string Report_CSVdr_summary_title(int n) const;
  std::string Report_CSVdr_table_title(int n, const std::string &title) const;
  std::string Report_CSVdr_table_subtitle(int n, const std::string &text) const;
  std::string Report_CSVdr_table_row(int n, const std::string &label, const std::string &value,
                                     const std::string &comment) const;
  std::string Report_CSVdr_summary_row(int n, const std::string &label, int count,
                                       const std::string &area, const std::string &comment) const;
  std::string Report_CSVdr_general(int level, int object, PROJECTDefaults &defaults,
                                   PROJECTTables &tables);
  std::string Report_CSVdr_summary(int level, int object, const int *counts, const double *areas,
                                   PROJECTDefaults &defaults, PROJECTTables &tables);
  std::string Report_CSVdr_rating(int level, int object, PROJECTDefaults &defaults,
                                  PROJECTTables &tables);
  std::string Report_CSVdr_rating_act(int level, int object, PROJECTDefaults &defaults,
                                      PROJECTTables &tables);
  std::string Report_CSVdr_envelope(int level, int object, int ordinal, int count,
                                    PROJECTDefaults &defaults, PROJECTTables &tables);
  std::string Report_CSVdr_door(int level, int object, int ordinal, int count,
                                PROJECTDefaults &defaults, PROJECTTables &tables);
  std::string Report_CSVdr_window(int level, int object, int ordinal, int count,
                                  PROJECTDefaults &defaults, PROJECTTables &tables);
  std::string Report_CSVdr_thermal_bridge(int level, int object, int ordinal, int count,
                                          const std::string &kind, PROJECTDefaults &defaults,
                                          PROJECTTables &tables);
  std::string Report_CSVdr_envelope_construction(int level, int object, int ordinal, int count,
                                                 PROJECTDefaults &defaults, PROJECTTables &tables);
  std::string Report_CSVdr_glazing(int level, int object, int ordinal, int count,
                                   PROJECTDefaults &defaults, PROJECTTables &tables);
  std::string Report_CSVdr_dhw_generator(int level, int object, int ordinal, int count,
                                         PROJECTDefaults &defaults, PROJECTTables &tables);
  std::string Report_CSVdr_dhw_generator_not(int level, int object, int ordinal, int count,
                                             PROJECTDefaults &defaults, PROJECTTables &tables);
  std::string Report_CSVdr_ses(int level, int object, int ordinal, int count,
                               PROJECTDefaults &defaults, PROJECTTables &tables);
  std::string Report_CSVdr_pvs(int level, int object, int ordinal, int count,
                               PROJECTDefaults &defaults, PROJECTTables &tables);
  std::string Report_CSVdr_wind_generator(int level, int object, int ordinal, int count,
                                          PROJECTDefaults &defaults, PROJECTTables &tables);
  std::string Report_CSVdr_chp_generator(int level, int object, int ordinal, int count,
                                         PROJECTDefaults &defaults, PROJECTTables &tables);
  std::string Report_CSVdr_hvac(int level, int object, int ordinal, int count,
                                PROJECTDefaults &defaults, PROJECTTables &tables);
  std::string Report_CSVdr_hvac_not(int level, int object, int ordinal, int count,
                                    PROJECTDefaults &defaults, PROJECTTables &tables);
  std::string Report_CSVdr_zone(int level, int object, int ordinal, int count,
                                PROJECTDefaults &defaults, PROJECTTables &tables);

  // HTML data reflection: page frame, row primitives (lines ended by LF; texts
  // inserted as given) and sections (LF text, each closing its own table).
  std::string Report_HTMdr_init(PROJECTDefaults &defaults, PROJECTTables &tables) const;
  std::string Report_HTMdr_start_table(int anchor) const;
  std::string Report_HTMdr_end(PROJECTDefaults &defaults, PROJECTTables &tables) const;
  std::string Report_HTMdr_table_row(int level, std::string label, std::string value,
                                     std::string comment, int link) const;
  std::string Report_HTMdr_summary_row(int level, std::string label, int count, std::string area,
                                       std::string comment) const;
  std::string Report_HTMdr_table_title(int level, std::string title) const;
  // The anchors of the enclosing objects, outermost first; only the first
  // level - 1 are read.
  std::string Report_HTMdr_table_newtitle(int level, const std::vector<int> &anchors,
                                          std::string title) const;
  std::string Report_HTMdr_table_subtitle(int level, std::string title) const;
  std::string Report_HTMdr_summary_title(int level) const;
  std::string Report_HTMdr_general(int level, int object, PROJECTDefaults &defaults,
                                   PROJECTTables &tables);
  // counts: 14 slots, areas: 6 slots, as HtmdrSummarySlots lays them out.
  std::string Report_HTMdr_summary(int level, int general, const int *counts, const double *areas,
                                   PROJECTDefaults &defaults, PROJECTTables &tables);
  std::string Report_HTMdr_rating(int level, int object, PROJECTDefaults &defaults,
                                  PROJECTTables &tables);
  std::string Report_HTMdr_rating_act(int level, int object, PROJECTDefaults &defaults,
                                      PROJECTTables &tables);
  std::string Report_HTMdr_envelope_construction(int level, int object, int ordinal, int count,
                                                 PROJECTDefaults &defaults, PROJECTTables &tables);
  std::string Report_HTMdr_glazing(int level, int object, int ordinal, int count,
                                   PROJECTDefaults &defaults, PROJECTTables &tables);
  std::string Report_HTMdr_dhw_generator(int level, int object, PROJECTDefaults &defaults,
                                         PROJECTTables &tables);
  std::string Report_HTMdr_dhw_generator_not(int level, int object, PROJECTDefaults &defaults,
                                             PROJECTTables &tables);
  std::string Report_HTMdr_ses(int level, int object, PROJECTDefaults &defaults,
                               PROJECTTables &tables);
  std::string Report_HTMdr_pvs(int level, int object, int ordinal, int count,
                               PROJECTDefaults &defaults, PROJECTTables &tables);
  std::string Report_HTMdr_wind_generator(int level, int object, int ordinal, int count,
                                          PROJECTDefaults &defaults, PROJECTTables &tables);
  std::string Report_HTMdr_chp_generator(int level, int object, int ordinal, int count,
                                         PROJECTDefaults &defaults, PROJECTTables &tables);
  std::string Report_HTMdr_hvac(int level, int object, PROJECTDefaults &defaults,
                                PROJECTTables &tables);
  std::string Report_HTMdr_hvac_not(int level, int object, PROJECTDefaults &defaults,
                                    PROJECTTables &tables);
  std::string Report_HTMdr_zone(int level, int object, PROJECTDefaults &defaults,
                                PROJECTTables &tables);
  std::string Report_HTMdr_envelope(int level, int object, PROJECTDefaults &defaults,
                                    PROJECTTables &tables);
  std::string Report_HTMdr_door(int level, int object, PROJECTDefaults &defaults,
                                PROJECTTables &tables);
  std::string Report_HTMdr_window(int level, int object, PROJECTDefaults &defaults,
                                  PROJECTTables &tables);
  std::string Report_HTMdr_thermal_bridge(int level, int object, PROJECTDefaults &defaults,
                                          PROJECTTables &tables);

  // HTML results report "_output.htm" beside the named input (no pass calls
  // it): head, project details, whole-building CO2, building details, energy
  // charts and monthly table, each section an LF text. `other` is not read.
  void HTMResults(const std::string &name, PROJECTDefaults &defaults, PROJECTTables &tables,
                  PROJECT &other);
  std::string Report_HTM_head(PROJECTDefaults &defaults, PROJECTTables &tables) const;
  std::string Report_HTM_pdetails(PROJECTDefaults &defaults, PROJECTTables &tables);
  std::string Report_HTM_Ewhole(PROJECTDefaults &defaults, PROJECTTables &tables);
  std::string Report_HTM_bdetails(PROJECTDefaults &defaults, PROJECTTables &tables);
  std::string Report_HTM_Egraph(PROJECTDefaults &defaults, PROJECTTables &tables);
  std::string Report_HTM_EMgraph(PROJECTDefaults &defaults, PROJECTTables &tables);
  std::string Report_HTM_Etable(PROJECTDefaults &defaults, PROJECTTables &tables);

  // Recommendation pass: the merge of one whole-building result into the
  // REC-PROJECT object's list `code`, the whole-building rule sets in their
  // binding order, the debug listing of the lists and the recommendation
  // objects' shared lines for one code list.
  void Write_Rec_Keyword(PROJECTDefaults &defaults, PROJECTTables &tables, const std::string &code,
                         int energyImpact, int co2Impact, double payback, int grade);
  void DHG_Recommendation(PROJECTDefaults &defaults, PROJECTTables &tables, PROJECT &comparison);
  void HVAC_Recommendation(PROJECTDefaults &defaults, PROJECTTables &tables, PROJECT &comparison);
  void ZONE_Recommendation(PROJECTDefaults &defaults, PROJECTTables &tables, PROJECT &comparison);
  void ENVELOPE_Recommendation(PROJECTDefaults &defaults, PROJECTTables &tables,
                               PROJECT &comparison);
  void SES_Recommendation(PROJECTDefaults &defaults, PROJECTTables &tables, PROJECT &comparison);
  void PVS_Recommendation(PROJECTDefaults &defaults, PROJECTTables &tables, PROJECT &comparison);
  void WIND_Recommendation(PROJECTDefaults &defaults, PROJECTTables &tables, PROJECT &comparison);
  void CHP_Recommendation(PROJECTDefaults &defaults, PROJECTTables &tables, PROJECT &comparison);
  void fLNUM_CHECK(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &store);
  std::string fCORE_ADV(const std::deque<double> &list, PROJECTDefaults &defaults,
                        PROJECTTables &tables, RUVO &store);

private:
  // Fuel set-up of the systems that serve a zone and of every hot-water
  // generator.
  void SetUpFuels(PROJECTDefaults &defaults, PROJECTTables &tables, PROJECTDefaults &unloaded,
                  PROJECTTables &guide);
  // The generated building of the NOT-CASE on the GENERAL object, appended to
  // `target` after its definitions are read again, and written to `file`.
  void GenerateInto(RUVO &target, const std::string &file, const std::string &definitions,
                    PROJECTDefaults &defaults, PROJECTTables &tables);
};
