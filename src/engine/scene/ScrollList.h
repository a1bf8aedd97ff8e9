#pragma once
// A recycling list of rows (the item bar). The node this sits on is the
// viewport (give it a RectMask to clip); rows live under its "Content" child,
// created when missing. Only the rows in view exist: a row scrolled out goes
// back to a pool by template name and NewListItem hands it out again, so the
// row factory can tell a new row object (Init it once) from a reused one.
//
// Rows are laid out from the top (vertical) or the left (horizontal), every
// row taking itemSize plus spacing. Dragging scrolls, clamped to the content;
// there is no inertia.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace yh {

class ScrollList : public Component {
 public:
  enum class Direction { Vertical, Horizontal };
  // Makes (or reuses, through NewListItem) the row for an index; nullptr
  // leaves that index empty.
  using RowFactory = std::function<Node*(ScrollList& list, int index)>;

  Direction direction = Direction::Vertical;
  float itemSize = 100;  // along the scrolling axis, design pixels
  float spacing = 0;
  float padding = 0;     // before the first row
  std::string itemTemplate;  // used by NewListItem("")

  void InitListView(int count, RowFactory factory);
  // New row count; resetPos scrolls back to the start. Rows are rebuilt.
  void SetListItemCount(int count, bool resetPos = true);
  int ItemCount() const { return count_; }
  // Asks the factory again for every shown row (the data changed).
  void RefreshAllShownItem();
  void ScrollToStart();
  void ScrollTo(float offset);  // clamped
  float Offset() const { return offset_; }

  // A pooled row of that template, or a new one instantiated under Content.
  // *created tells whether it was just made.
  Node* NewListItem(const std::string& templateName, bool* created = nullptr);
  // The shown row of an index, or nullptr.
  Node* ShownItem(int index) const;
  int ShownCount() const { return static_cast<int>(shown_.size()); }
  // Every row object made so far (shown or pooled).
  int CreatedCount() const { return created_; }
  Node* Content();

  void Awake() override;
  bool WantsDrag() const override { return true; }
  void OnDrag(const PointerEvent& ev) override;

 private:
  struct Row {
    int index;
    NodeRef node;
  };
  float ViewLength() const;
  float MaxOffset() const;
  void Layout();  // recycles rows out of view, asks for rows coming into view
  void Recycle(Node* row);
  void Place(Node* row, int index);

  RowFactory factory_;
  int count_ = 0;
  float offset_ = 0;
  int created_ = 0;
  NodeRef content_;
  std::vector<Row> shown_;
  std::map<std::string, std::vector<NodeRef>, std::less<>> pool_;
  std::map<const Node*, std::string> templateOf_;
};

}  // namespace yh
