// The two chart objects of the HTML results report: the annual bar chart and
// the monthly column chart of delivered energy by end use (kWh/m2), each an
// escaped chart description inside its object, with the components notice.
#include <string>
#include <vector>

#include "htm_results.h"
#include "library/settings.h"
#include "platform/numtext.h"
#include "project/PROJECT.h"

namespace {

// Sizes the monthly array below, so it has to agree with the length of the values that the monthly
// reader returns.
constexpr int kMonths = 12;
// January first, matching the order of the monthly values; the chart pairs them by position.
constexpr std::array<const char *, 12> kMonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Lines of a chart description: one element a line, indented by its level,
// its markup escaped for the parameter value that holds it.
class ChartLines {
public:
  // The text is inserted as given, so the caller must have escaped it. Leaf(7, "x:Index", "3")
  // gives seven spaces, then the escaped opening tag, 3 and the escaped closing tag on one line.
  void Leaf(const int level, const char *tag, const std::string &text) {
    text_ += Indent(level) + "&lt;" + tag + "&gt;" + text + "&lt;/" + tag + "&gt;\n";
  }
  // Nothing checks that tags are paired. The caller must close each opened tag at the same level
  // and in reverse order, or the description is no longer well formed.
  void Open(const int level, const char *tag) { text_ += Indent(level) + "&lt;" + tag + "&gt;\n"; }
  void Close(const int level, const char *tag) {
    text_ += Indent(level) + "&lt;/" + tag + "&gt;\n";
  }
  // Writes an element without content as two lines, an opening and a closing one, unlike the
  // single line of SelfClosed.
  void Empty(const int level, const char *tag) {
    Open(level, tag);
    Close(level, tag);
  }
  void SelfClosed(const int level, const char *tag) {
    text_ += Indent(level) + "&lt;" + tag + "/&gt;\n";
  }
  // The gradient fill, two lines.
  void Fill(const int level, const std::string &colour, const char *angle, const char *focus) {
    // The quotes are written as entities because a plain one would end the parameter value that
    // holds the whole description.
    text_ += Indent(level) + "&lt;x:fill x:type=&quot;gradient&quot; x:color=&quot;" + colour +
             "&quot; color2=&quot;fill darken(0)&quot;\n";
    // Continues the element begun on the line before, one space deeper, and closes it; the two
    // pieces must stay together.
    text_ += Indent(level + 1) + "x:angle=&quot;" + angle +
             "&quot; focusposition=&quot;0,0&quot; focus=&quot;" + focus + "&quot;/&gt;\n";
  }
  const std::string &Text() const { return text_; }

private:
  static std::string Indent(const int level) {
    // The level must not be negative: the cast would turn it into a huge length and the string
    // constructor would throw.
    return std::string(static_cast<std::size_t>(level), ' ');
  }
  std::string text_;
};

// A text datum, its quotes escaped twice.
std::string Quoted(const std::string &text) { return "&amp;quot;" + text + "&amp;quot;"; }

// Joins the items with commas inside braces: 1, 2 and 3 become {1,2,3}, and an empty list becomes
// {}. Items are taken as they are, so texts must be quoted beforehand.
std::string ListOf(const std::vector<std::string> &items) {
  std::string out = "{";
  for (std::size_t i = 0; i < items.size(); ++i)
    out += (i > 0 ? "," : "") + items[i];
  return out + "}";
}

// One series of a chart, at level 5.
struct Series {
  // Written twice, plain as the name and quoted as the caption.
  std::string name;
  // Counted from 0 in the order of the series.
  int index;
  std::string colour;
  // Angle and focus shape the fill of the series itself; the data points use fixed values of their
  // own.
  const char *angle;
  const char *focus;
  std::vector<std::string> categories; // quoted
  // Runs parallel to the categories: value k belongs to category k, so both need the same order
  // and length.
  std::vector<double> values;
  std::vector<std::string> pointColours; // one data point per colour (annual chart)
};

// Appends one whole series element and leaves the nesting as it found it, so series can follow one
// another inside the open graph.
void WriteSeries(ChartLines &x, const Series &s) {
  x.Open(5, "x:Series");
  x.Open(6, "x:Interior");
  x.Leaf(7, "x:Color", s.colour);
  x.Open(7, "x:FillEffect");
  x.Fill(8, s.colour, s.angle, s.focus);
  x.Close(7, "x:FillEffect");
  x.Close(6, "x:Interior");
  x.Empty(6, "x:FormatMap");
  x.Leaf(6, "x:Name", s.name);
  x.Open(6, "x:Caption");
  x.Leaf(7, "x:DataSourceIndex", "-1");
  x.Leaf(7, "x:Data", Quoted(s.name));
  x.Close(6, "x:Caption");
  x.Leaf(6, "x:Index", std::to_string(s.index));
  x.Open(6, "x:Category");
  x.Leaf(7, "x:DataSourceIndex", "-1");
  x.Leaf(7, "x:Data", ListOf(s.categories));
  x.Close(6, "x:Category");
  x.Open(6, "x:Value");
  x.Leaf(7, "x:DataSourceIndex", "-1");
  // The figures go in as bare number texts, without the quotes that the categories carry.
  std::vector<std::string> numbers;
  for (const double v : s.values)
    numbers.push_back(FormatNumber(v));
  x.Leaf(7, "x:Data", ListOf(numbers));
  x.Close(6, "x:Value");
  // Point k colours bar k, so the colours must follow the order of the categories. With an empty
  // list no point is written and the series colour applies throughout.
  for (std::size_t k = 0; k < s.pointColours.size(); ++k) {
    x.Open(6, "x:DataPoint");
    x.Leaf(7, "x:Index", std::to_string(k));
    x.Open(7, "x:Interior");
    x.Leaf(8, "x:Color", s.pointColours[k]);
    x.Open(8, "x:FillEffect");
    x.Fill(9, s.pointColours[k], "0", "-50%");
    x.Close(8, "x:FillEffect");
    x.Close(7, "x:Interior");
    x.Close(6, "x:DataPoint");
  }
  x.Open(6, "x:Marker");
  x.Leaf(7, "x:Symbol", "None");
  x.Close(6, "x:Marker");
  x.Leaf(6, "x:Explode", "0");
  x.Leaf(6, "x:Thickness", "10");
  x.Close(5, "x:Series");
}

// What tells the two charts apart.
struct ChartKind {
  const char *title;
  // Both charts stand on one page, so their object ids must differ.
  const char *objectId;
  // Chooses stacked columns with a legend when true, clustered bars without one when false.
  bool monthly;
  // A scale id is written in three places, the dimension, the axis and the scaling. Taking it from
  // this one field keeps the three in agreement.
  const char *categoryScale, *valueScale, *categoryAxis, *valueAxis;
};

constexpr ChartKind kAnnualChart = {"Building Energy by End Use",
                                    "ChartSpace1",
                                    false,
                                    "29546052",
                                    "29547900",
                                    "29533364",
                                    "29541004"};
constexpr ChartKind kMonthlyChart = {"Building Monthly Energy by End Use",
                                     "ChartSpace2",
                                     true,
                                     "33013352",
                                     "33013572",
                                     "33017112",
                                     "33017956"};

// Builds the chart description from the outside in: palette, graph with its series, the two axes,
// then legend and scalings. The two kinds of chart share this code and differ where the monthly
// flag is tested.
std::string Description(const ChartKind &kind, const std::vector<Series> &series) {
  ChartLines x;
  x.Open(1, "x:ChartSpace");
  x.Leaf(2, "x:OWCVersion", "10.0.0.2621         ");
  x.Leaf(2, "x:Width", "15240");
  x.Leaf(2, "x:Height", "10160");
  if (kind.monthly)
    x.SelfClosed(2, "x:SeriesByRows");
  x.Open(2, "x:Palette");
  // Sixteen black entries come first and sixteen colours follow, so the palette has 32 entries.
  // The colours of the end uses do not come from here but from the series.
  for (int i = 0; i < 16; ++i)
    x.Leaf(3, "x:Entry", "#000000");
  for (const char *entry :
       {"#8080FF", "#802060", "#FFFFA0", "#A0E0E0", "#600080", "#FF8080", "#008080", "#C0C0FF",
        "#000080", "#FF00FF", "#80FFFF", "#0080FF", "#FF8080", "#C0FF80", "#FFC0FF", "#FF80FF"})
    x.Leaf(3, "x:Entry", entry);
  x.Close(2, "x:Palette");
  x.Leaf(2, "x:DefaultFont", "Arial");
  x.Open(2, "x:Chart");
  x.Open(3, "x:PlotArea");
  x.Open(4, "x:Graph");
  if (kind.monthly) {
    x.Leaf(5, "x:Type", "Column");
    x.Leaf(5, "x:SubType", "Stacked");
  } else {
    x.Leaf(5, "x:SubType", "Clustered");
    x.Leaf(5, "x:Type", "Bar");
  }
  for (const Series &s : series)
    WriteSeries(x, s);
  // Ties the category and value scales to the graph; the axes below refer to the same two ids.
  for (const auto &[scale, index] :
       {std::pair{kind.categoryScale, "Categories"}, std::pair{kind.valueScale, "Value"}}) {
    x.Open(5, "x:Dimension");
    x.Leaf(6, "x:ScaleID", scale);
    x.Leaf(6, "x:Index", index);
    x.Close(5, "x:Dimension");
  }
  // With 100 the stacked parts of a month lie exactly over one another as one column. The annual
  // chart has a single series, so nothing overlaps.
  x.Leaf(5, "x:Overlap", kind.monthly ? "100" : "0");
  x.Leaf(5, "x:GapWidth", "50");
  x.Leaf(5, "x:FirstSliceAngle", "0");
  x.Close(4, "x:Graph");
  x.Open(4, "x:Axis");
  x.Leaf(5, "x:AxisID", kind.categoryAxis);
  x.Leaf(5, "x:ScaleID", kind.categoryScale);
  x.Leaf(5, "x:Type", "Category");
  x.Open(5, "x:Font");
  x.SelfClosed(6, "x:B");
  x.Leaf(6, "x:I", "Automatic");
  x.Leaf(6, "x:U", "Automatic");
  x.Close(5, "x:Font");
  x.Leaf(5, "x:MajorTick", "Outside");
  x.Leaf(5, "x:MinorTick", "None");
  // Columns stand on a category axis at the bottom, bars grow from one at the left. The value axis
  // takes the other side, so the two placements must be changed together.
  x.Leaf(5, "x:Placement", kind.monthly ? "Bottom" : "Left");
  x.Leaf(5, "x:GroupingEnum", "Auto");
  x.Close(4, "x:Axis");
  x.Open(4, "x:Axis");
  x.Leaf(5, "x:AxisID", kind.valueAxis);
  x.Leaf(5, "x:ScaleID", kind.valueScale);
  x.Leaf(5, "x:Type", "Value");
  x.Empty(5, "x:MajorGridlines");
  x.Leaf(5, "x:MajorTick", "Outside");
  x.Leaf(5, "x:MinorTick", "None");
  x.Leaf(5, "x:Placement", kind.monthly ? "Left" : "Bottom");
  x.Close(4, "x:Axis");
  x.Close(3, "x:PlotArea");
  x.Close(2, "x:Chart");
  // The monthly chart needs a legend to tell its six series apart; the annual bars are named by
  // their categories.
  if (kind.monthly) {
    x.Open(2, "x:Legend");
    x.Leaf(3, "x:Placement", "Right");
    x.Close(2, "x:Legend");
  }
  for (const char *scale : {kind.categoryScale, kind.valueScale}) {
    x.Open(2, "x:Scaling");
    x.Leaf(3, "x:ScaleID", scale);
    x.Close(2, "x:Scaling");
  }
  x.Close(1, "x:ChartSpace");
  // The text is copied out, since the lines object ends with this function and a reference to its
  // text would dangle.
  return x.Text();
}

// What a browser without the chart components shows: links to two pages
// that the settings name; nothing is fetched or run from here.
std::string ComponentsNotice() {
  // The last tags close not just the notice's own table but also the object element that
  // ChartBlock opened, so the notice must be the last thing put inside that object.
  return "  <table width='100%' cellpadding='0' cellspacing='0' border='0' height='8'><tr><td "
         "bgColor='#336699' height='25' width='10%'>&nbsp;</td><td bgColor='#666666'width='85%'>"
         "<font face='Tahoma' color='white' size='4'><b>&nbsp; Missing: Microsoft Office Web "
         "Components</b></font></td></tr><tr><td bgColor='#cccccc' width='15'>&nbsp;</td><td "
         "bgColor='#cccccc' width='500px'><br> <font face='Tahoma' size='2'>This page requires "
         "the Microsoft Office Web Components.<p align='center'> <a href='" +
         HtmComponentsInstallerPage() +
         "'>Click here to install Microsoft Office Web Components.</a>.</p></font><p><font "
         "face='Tahoma' size='2'>This page also requires Microsoft Internet Explorer 4.01 (SP-1) "
         "or higher.</p><p align='center'><a href='" +
         HtmBrowserPage() +
         "'> Click here to install the latest Internet Explorer</a>.</font><br>&nbsp;</td></tr>"
         "</table></object>\n";
}

// Joins title, object, parameters and notice, and leaves the first paragraph open. Each caller
// adds the closing tag after its own text.
std::string ChartBlock(const ChartKind &kind, const std::vector<Series> &series) {
  std::string out = "<p class=\"MsoNormal\"><b><font size=\"6\">";
  for (int i = 0; i < 11; ++i)
    out += "&nbsp;";
  out += " \n";
  out += std::string(kind.title) +
         " (kWh/m</font><font size=\"4\"><sup>2</sup></font><font size=\"6\">)*</font></b>"
         "<br><br>\n";
  out += std::string("<object classid=\"clsid:0002E556-0000-0000-C000-000000000046\" id=\"") +
         kind.objectId + "\">\n";
  // Opens the parameter value whose ending quote comes after the description, so everything
  // between must be free of plain quotes. Reading the page turns the doubly escaped quote of a
  // text datum into a singly escaped one, and reading the chart description then turns that into a
  // real quote.
  out += "  <param name=\"XMLData\" value=\"&lt;xml "
         "xmlns:x=&quot;urn:schemas-microsoft-com:office:excel&quot;&gt;\n";
  out += Description(kind, series);
  out += "&lt;/xml&gt;\">\n"
         "  <param name=\"ScreenUpdating\" value=\"-1\">\n"
         "  <param name=\"EnableEvents\" value=\"-1\">\n";
  out += ComponentsNotice();
  return out;
}

} // namespace

std::string PROJECT::Report_HTM_Egraph(PROJECTDefaults &, PROJECTTables &) {
  // Annual delivered energy per m2, kWh/m2; the total leaves equipment out.
  const double area = HtmBuildingArea(*this);
  HtmEndUseValues perArea{};
  // The division is sound because an area of 0 has already stopped the run. As an example, 5000
  // kWh of heating over 100 m2 gives 50 kWh/m2.
  for (std::size_t u = 0; u < kHtmEndUses.size(); ++u)
    perArea[u] = ruvo.Vnum(generalIndex, kHtmEndUses[u].annual) / area;

  // Bars from the total down to heating.
  Series s{"Series 1", 0, "#8080FF", "0", "100%", {}, {}, {}};
  // Category, value and colour are pushed together for each bar, which keeps the three lists in
  // step.
  s.categories.push_back(Quoted(kHtmTotalLabel));
  s.values.push_back(HtmTotal(perArea));
  s.pointColours.push_back(kHtmTotalColour);
  // Runs through indices 5 to 0, so equipment follows the total and heating comes last. The
  // explicit types give the list a single element type. Equipment has its own bar although the
  // total leaves it out.
  for (const std::size_t u : {kHtmEquipment, std::size_t{4}, std::size_t{3}, std::size_t{2},
                              std::size_t{1}, std::size_t{0}}) {
    s.categories.push_back(Quoted(kHtmEndUses[u].label));
    s.values.push_back(perArea[u]);
    s.pointColours.push_back(kHtmEndUses[u].colour);
  }
  return ChartBlock(kAnnualChart, {s}) + "</p>\n\n";
}

std::string PROJECT::Report_HTM_EMgraph(PROJECTDefaults &, PROJECTTables &) {
  // Monthly delivered energy per m2 by end use, January first.
  const double area = HtmBuildingArea(*this);
  // Built once and copied into each series, so all six share the same twelve labels.
  std::vector<std::string> months;
  for (const char *m : kMonthNames)
    months.push_back(Quoted(m));
  std::vector<Series> series;
  for (std::size_t u = 0; u < kHtmEndUses.size(); ++u) {
    // A monthly list that is too short stops the run here, before the chart text is built.
    const std::array<double, kMonths> values =
        HtmMonthlyPerArea(*this, kHtmEndUses[u].monthly, area);
    // The series index is the position in kHtmEndUses, so reordering that array reorders the stack
    // too. The empty last list means no data points: a series keeps one colour over all months.
    series.push_back({kHtmEndUses[u].label,
                      static_cast<int>(u),
                      kHtmEndUses[u].colour,
                      "-90",
                      "50%",
                      months,
                      std::vector<double>(values.begin(), values.end()),
                      {}});
  }
  // Closes the paragraph that ChartBlock left open, then adds the notes for the star in both
  // titles and the two stars in the equipment label.
  return ChartBlock(kMonthlyChart, series) +
         "</sup></sup></sup>\n"
         "</p>\n"
         "<p class=\"MsoNormal\"><font size=\"3\">(*) The above graphs may not be displayed "
         "properly in browsers other than Microsoft Internet Explorer.\n"
         "<br>(**) Although energy consumption by equipment is shown in the graphs and table, the "
         "CO2 emissions associated with this end-use have not been taken into account when "
         "producing the rating.</p>\n";
}
