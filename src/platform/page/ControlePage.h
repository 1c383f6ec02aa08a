#pragma once

#include "platform/page/Document.h"
#include "platform/page/Polices.h"
#include "platform/rtf/LecteurRtf.h"

#include <QObject>
#include <QRectF>
#include <QStringList>
#include <functional>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace page
{

// Le porteur d'une image placée sur les pages : son image, sa taille affichée en twips (la
// taille naturelle de l'image tant qu'il ne l'étire pas) et son étirement.
struct Image
{
    QString source; // chemin du fichier ou de la ressource
    double Width = 0;
    double Height = 0;
    bool Stretch = false;
};

// Une colonne d'un tableau : sa largeur en twips et l'alignement de ses cellules.
struct ColonneTableau
{
    double largeur = 0;
    rtf::Alignement alignement = rtf::Alignement::Gauche;
};

// Un tableau à ajouter sur la page : une ligne d'en-tête et des lignes de corps, chaque cellule
// en texte simple (un retour chariot y passe à la ligne), et la teinte de fond de chaque partie.
struct Tableau
{
    QList<ColonneTableau> colonnes;
    QStringList entete;
    QList<QStringList> corps;
    Couleur teinteEntete = 0xFFFFFF;
    Couleur teinteCorps = 0xFFFFFF;
};

// Lit un tableau écrit comme les rapports l'écrivent. Le format donne chaque colonne par ses
// marques et sa largeur en twips, jointes par « | » et finies par « ; » : « ^ » centre la
// colonne, « > » l'aligne à droite, « < » ou rien à gauche, « + » est admis sans effet.
// L'en-tête a ses cellules jointes par « | » et finies par « ; » ; le corps, une ligne par « ; ».
Tableau LisTableau(const QString& format, const QString& entete, const QString& corps, Couleur teinteEntete,
                   Couleur teinteCorps);

// La page imprimable sur laquelle se dessinent le thème et tous les rapports. Elle enregistre
// des opérations en twips dans un document de feuilles ; un texte est mis en page dès qu'il est
// ajouté, si bien que CurrentX et CurrentY sont connus aussitôt. L'affichage, l'impression et
// le PDF peignent le document enregistré.
// Boîte d'un texte enregistré, tourné ou non : sa ligne entière, jambages compris.
QRectF BoiteTexte(const OpTexte& texte);
// Le haut et le bas d'un rectangle, qu'il soit donné vers le bas ou vers le haut, comme
// QRectF::intersects les prend.
std::pair<double, double> HautEtBas(const QRectF& r);

// Ce qu'un texte ou une image couvre de sa feuille, et son haut et son bas : une recherche de
// place écarte les boîtes d'autres lignes sur ces deux nombres avant de comparer les boîtes.
struct BoiteFeuille
{
    QRectF boite;
    double haut = 0;
    double bas = 0;
};

// Ce que `ControlePage::Action` fait du document.
enum class ActionPage
{
    NouveauDocument, // document vide, une feuille blanche
    NouvelleFeuille,
    FinDocument, // la dernière feuille close, les vues prévenues
    Impression,  // les vues qui impriment sont priées de le faire
};

class ControlePage : public QObject
{
    Q_OBJECT

public:
    // Feuille A4, en twips.
    static constexpr double kLargeurA4 = 11906;
    static constexpr double kHauteurA4 = 16838;
    static constexpr int kPaysage = 1;

    explicit ControlePage(QObject* parent = nullptr);

    // Position du coin haut gauche de la première ligne du prochain texte.
    double CurrentX = 0;
    double CurrentY = 0;
    double MarginLeft = 720;
    double MarginTop = 720;
    double MarginRight = 720;
    double MarginBottom = 720;

    // Police et couleur des textes qui suivent.
    QString FontName = QStringLiteral("Arial");
    double FontSize = 10;
    bool FontBold = false;
    bool FontItalic = false;
    Couleur TextColor = 0;
    int TextAngle = 0; // dixièmes de degré, sens inverse des aiguilles d'une montre

    // Contour et remplissage des formes qui suivent.
    Couleur PenColor = 0;
    int PenStyle = 0;
    double PenWidth = 0;
    Couleur BrushColor = 0xFFFFFF;
    int BrushStyle = 0;
    // Bordure des boîtes de texte : 0 aucune, sinon le stylo courant.
    int BorderStyle = 1;

    // Rectangle de la prochaine image.
    double X1 = 0;
    double Y1 = 0;
    double X2 = 0;
    double Y2 = 0;

    // Retrait gauche (en twips, depuis MarginLeft) et espace après chaque paragraphe du texte
    // riche écrit ensuite, par TextRTF et TextBox ; le texte simple ne les prend pas.
    double IndentLeft = 0;
    double SpaceAfter = 0;

    // Typographie française (texte::Typographie) des textes ajoutés ensuite ; sans effet sur les
    // nombres et les heures.
    bool Typographie = true;

    // Pied de page : textes de gauche, du centre et de droite joints par « | » ; « %d » y tient
    // la place du numéro de page. Chaque feuille reçoit le pied en vigueur quand elle se termine.
    QString Footer;

    double PageWidth() const;
    double PageHeight() const;
    int Orientation() const { return orientation_; }
    // 0 portrait, 1 paysage ; vaut pour les feuilles qui commencent ensuite.
    void setOrientation(int orientation);

    double TextWidth(const QString& texte);
    // Ajoute un texte simple à la position courante ; les lignes passent à la marge droite et
    // reprennent à MarginLeft ; la position courante finit au bout du texte.
    void Text(const QString& texte);
    // Ajoute du texte riche à la position courante, sur autant de feuilles qu'il faut ; la
    // position courante finit sous le texte, à MarginLeft.
    void TextRTF(const QString& texteRtf);

    // Boîte de texte riche (texte simple quand `riche` est faux) replié à la largeur, coin haut
    // gauche en (x, y) ; le texte commence à IndentLeft du bord gauche. Avec `mesureSeule`, le
    // texte est seulement mesuré ; sinon la boîte est remplie du pinceau, bordée du stylo, et le
    // texte écrit dedans. Avec `ajuste`, une boîte plus basse que son texte (hauteur 0 comprise)
    // grandit jusqu'à lui. Ni la position courante ni la feuille ne changent : la boîte ne se
    // coupe jamais, c'est à l'appelant de passer à la feuille suivante.
    void TextBox(const QString& texte, double x, double y, double largeur, double hauteur, bool riche = true,
                 bool mesureSeule = false, bool ajuste = true);
    // Hauteur du texte de la dernière boîte, en twips.
    double TextHei() const { return hauteurTexteBoite_; }

    // Écrit du texte riche sur une feuille déjà faite (depuis 1), à partir de la hauteur y (twips) :
    // une table des matières réservée avant ses chapitres se remplit quand leurs pages sont connues.
    // Le texte reste sur cette feuille ; la feuille et la position courantes ne changent pas.
    void TextRTFSurFeuille(int feuille, double y, const QString& texteRtf);

    // Ajoute un tableau sous la position courante, à partir de MarginLeft (réduit à la largeur
    // imprimable s'il la dépasse). Il passe à la feuille suivante entre deux lignes, où l'en-tête
    // est répété. Avant de composer chaque cellule il appelle CelluleTableau ; la police et la
    // couleur que le gestionnaire y règle valent pour cette cellule seule. La position courante
    // finit sous le tableau, à MarginLeft.
    void AddTable(const QString& format, const QString& entete, const QString& corps, Couleur teinteEntete,
                  Couleur teinteCorps);
    void AjouteTableau(const Tableau& tableau);
    // Événement de cellule : ligne (0 l'en-tête), colonne (1 la première), texte de la cellule,
    // et `traitee`, que le gestionnaire met à vrai pour que ses réglages de police comptent.
    std::function<void(long ligne, long colonne, const QString& texte, bool& traitee)> CelluleTableau;

    void DrawCircle(double x, double y, double rayon);
    void DrawRectangle(double x1, double y1, double x2, double y2);
    void Drawline(double x1, double y1, double x2, double y2);
    // Polygone fermé, ses points donnés en un texte : « x y » par point, points séparés par des
    // virgules, point décimal. Un texte mal formé ne dessine rien (et le note au journal).
    void Polygon(const QString& points);
    // Dessine l'image du porteur à l'échelle dans le rectangle (X1, Y1)-(X2, Y2).
    void Picture(const Image& image);

    void Action(ActionPage action);
    void NewPage();
    // La suite, haute de `hauteur` twips, ne tient plus sous la position courante : passe à la
    // feuille suivante, le titre posé juste avant avec elle (une boîte de texte ou un dessin, qui
    // ne se coupent pas, le demandent avant de se poser). Rend vrai quand la feuille a changé.
    bool PasseSiPasDePlace(double hauteur);
    // Demande aux vues de se redessiner.
    void Refresh();

    const Document& document() const { return document_; }
    // Titre du document, pour les propriétés du PDF ; un nouveau document l'oublie.
    void setTitre(const QString& titre) { document_.titre = titre; }
    const Feuille& feuilleCourante() const { return document_.feuilles.last(); }
    int nombreFeuilles() const { return static_cast<int>(document_.feuilles.size()); }
    // Boîtes des textes (sauf ceux faits de blancs, qui ne cachent rien) et des images de la
    // feuille courante, dans l'ordre où ils y ont été posés. Chaque texte placé sans chevaucher
    // les autres les parcourt : elles sont faites une fois, quand l'opération s'enregistre.
    const std::vector<BoiteFeuille>& boitesFeuilleCourante() const { return boites_; }

Q_SIGNALS:
    void documentChange();
    void impressionDemandee();

private:
    struct Morceau;
    struct Ligne;

    Police policeCourante() const;
    Pinceau pinceauCourant() const;
    Stylo styloCourant() const;
    void ajoute(Operation operation);
    void nouveauDocument();
    void commenceFeuille();
    void termineFeuille();
    // Passe à la feuille suivante pour le texte ou le tableau qui ne tient plus ; un titre posé
    // juste avant part avec lui, et la position courante descend d'autant.
    void passeFeuillePourLaSuite();
    // Un texte qui commence à la marge part du retrait ; un texte qui commence plus loin sur la
    // ligne (après une image) garde sa place.
    void partDuRetrait(double retrait);
    void posePied();

    // Compose un paragraphe de morceaux à partir de la position courante. `premiereLigneDeplacable`:
    // la première ligne peut passer sur une nouvelle feuille si elle déborde du bas.
    // `retrait` s'ajoute à MarginLeft au début de chaque nouvelle ligne.
    void composeParagraphe(std::span<const Morceau> morceaux, rtf::Alignement alignement,
                           bool premiereLigneDeplacable, double retrait = 0);
    // Une cellule de tableau composée à part, et la pose d'une ligne de cellules.
    struct CelluleComposee;
    void poseLigneTableau(const QList<ColonneTableau>& colonnes, const std::vector<CelluleComposee>& cellules,
                          double hauteur, Couleur teinte);
    void poseLigne(std::span<const Morceau> morceaux, const Ligne& ligne, rtf::Alignement alignement,
                   double debutLigne);
    double largeurTabulation(double x) const;
    // Les morceaux tels qu'ils s'écrivent : typographiés dans `copie` s'il le faut.
    std::span<const Morceau> typographies(std::span<const Morceau> morceaux,
                                          std::vector<Morceau>& copie) const;

    Document document_;
    std::vector<BoiteFeuille> boites_; // de la feuille courante
    Metriques metriques_;
    int orientation_ = 0;
    double dernierInterligne_ = 0; // hauteur de la dernière ligne composée
    double hauteurTexteBoite_ = 0;
    // Où vont les opérations composées (la feuille courante quand nul), et si la composition peut
    // passer à la feuille suivante : une boîte de texte se compose à part, d'un seul tenant.
    std::vector<Operation>* cible_ = nullptr;
    bool sautsPermis_ = true;
    // Un titre (paragraphe court aux mots tous en gras, soulignés ou en italique) ne finit pas une
    // feuille : le dernier posé, tant que rien d'autre que des blancs ne l'a suivi, reste lié à la
    // première ligne de ce qui suit ; des titres qui se suivent restent ensemble, avec les images
    // posées parmi eux ou juste avant.
    // Ses opérations vont de `premiere` à la fin de la feuille `feuille`, depuis le haut `haut`.
    struct TitreEnAttente
    {
        qsizetype feuille = -1;
        std::size_t premiere = 0;
        double haut = 0;
    };
    std::optional<TitreEnAttente> titre_;
    bool poseTitre_ = false;
};

} // namespace page
