// The stage's reduction functions, declared here inside the class body.
